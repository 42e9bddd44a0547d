/*
 * Reads a table shipped with the game, leaving `isRemote` false so that ParseTable lets its parse
 * errors through.
 */
#include "services/firebase/table_text.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/host/host.h"

namespace mg {

TableText ShippedTable(std::string_view name) {
  std::optional<std::string> text = ReadAsset(fmt::format("tables/{}.json", name));
  if (!text) throw std::runtime_error(fmt::format("the shipped table {} is missing", name));
  return {std::string(name), std::move(*text)};
}

}  // namespace mg
