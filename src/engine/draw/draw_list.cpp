#include "engine/draw/draw_list.h"

namespace mg {

void DrawList::Batch::AddFan(std::span<const Vertex> corners) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (int i = first + 2; i < static_cast<int>(vertices.size()); ++i) {
    indices.push_back(first);
    indices.push_back(i - 1);
    indices.push_back(i);
  }
}

void DrawList::Reset(Vec2 screenSize) {
  used_ = 0;
  tilesPerPixel_ = Vec2(kColumns, kRows) / screenSize;
  topBatch_.fill(0);
}

DrawList::Batch& DrawList::BatchFor(const Texture& texture, const Rect& bounds) {
  const auto tile = [](float at, int count) { return static_cast<int>(std::clamp(at, 0.f, count - 1.f)); };
  const int left = tile(bounds.min.x * tilesPerPixel_.x, kColumns),
            right = tile(bounds.max.x * tilesPerPixel_.x, kColumns);
  const int top = tile(bounds.min.y * tilesPerPixel_.y, kRows),
            bottom = tile(bounds.max.y * tilesPerPixel_.y, kRows);

  int16_t earliest = 0;
  for (int row = top; row <= bottom; ++row) {
    const int16_t* tiles = topBatch_.data() + row * kColumns;
    for (int column = left; column <= right; ++column)
      earliest = tiles[column] > earliest ? tiles[column] : earliest;
  }
  size_t index = earliest;
  while (index < used_ && batches_[index].texture != &texture) ++index;
  if (index == used_) {
    if (++used_ > batches_.size()) batches_.emplace_back();
    batches_[index].texture = &texture;
    batches_[index].vertices.clear();
    batches_[index].indices.clear();
  }
  for (int row = top; row <= bottom; ++row) {
    std::fill_n(topBatch_.data() + row * kColumns + left, right - left + 1, static_cast<int16_t>(index));
  }
  return batches_[index];
}

}  // namespace mg
