/*
 * Reads a cell from the first two parts of its name, so "4_2_7" gives X 4 and Y 2, without
 * checking the grid's bounds.
 */
#include "core/records/point.h"

#include <fmt/format.h>

#include "core/records/number_text.h"

namespace mg {

Point::Point(std::string_view name) {
  const std::vector<std::string> parts = Split(name, '_');
  if (parts.size() < 2) throw NumberFormatError(name);
  X = ParseInt(parts[0]);
  Y = ParseInt(parts[1]);
}

std::string Point::ToString() const { return fmt::format("Point({},{})", X, Y); }

}  // namespace mg
