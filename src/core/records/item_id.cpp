/*
 * Turns item ids into three numbers and back; SplitNumbers returns an empty list for an unreadable
 * part, so the size check rejects that too.
 */
#include "core/records/item_id.h"

#include <fmt/format.h>

#include "core/records/number_text.h"

namespace mg {

std::optional<ItemId> ItemId::TryParse(std::string_view text) {
  const std::vector<int> numbers = SplitNumbers(text);
  if (numbers.size() != 3) return std::nullopt;
  return ItemId{numbers[0], numbers[1], numbers[2]};
}

std::string ItemId::ToString() const { return fmt::format("{}_{}_{}", chain, kind, level); }

}  // namespace mg
