// The search for room around a cell: ring by ring outwards, each ring clockwise from the cell on the right.
#pragma once

#include <optional>
#include <vector>

#include "core/records/point.h"

namespace mg {

// `free` holds cell indices. The centre itself is never the answer.
std::optional<Point> NearestFreePoint(Point centre, const std::vector<int>& free);

}  // namespace mg
