// A cell of the 9 by 7 board. Cells are numbered X * 7 + Y.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/record.h"

namespace mg {

struct Point {
  static constexpr int kMaxX = 9;
  static constexpr int kMaxY = 7;
  static constexpr int kCellCount = kMaxX * kMaxY;

  int X = 0;
  int Y = 0;

  constexpr Point() = default;
  constexpr Point(int x, int y) : X(x), Y(y) {}
  constexpr explicit Point(int index) : X(index / kMaxY), Y(index % kMaxY) {}
  // From a cell's name, such as "4_2". Throws NumberFormatError.
  explicit Point(std::string_view name);

  constexpr int ToArrayIndex() const { return X * kMaxY + Y; }
  constexpr bool IsOnGrid() const { return X >= 0 && X < kMaxX && Y >= 0 && Y < kMaxY; }
  std::string ToString() const;

  bool operator==(const Point&) const = default;
  RECORD(X, Y)
};

// What an item carries while it is in the inventory; it lies on no cell.
inline constexpr Point kInventoryPoint{999, 999};

}  // namespace mg
