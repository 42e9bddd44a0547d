/*
 * Gathers shapes into batches by texture, so that a frame needs few draw calls while overlapping
 * shapes keep their order. Reset starts a frame; BatchFor then looks through the covers on the
 * screen tiles that a shape touches, finds the first batch it may join, and records it there for
 * the shapes that follow. Batches past `used_` are left from earlier frames and kept only for
 * their memory.
 */
#include "engine/draw/draw_list.h"

namespace mg {
namespace {

constexpr float kRoundingError = 0.01f;  // Pixels.

}  // namespace

void DrawList::Batch::AddFan(std::span<const Vertex> corners) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Four corners at 0 to 3 give the triangles 0 1 2 and 0 2 3. Fewer than three give none.
  for (int i = first + 2; i < static_cast<int>(vertices.size()); ++i) {
    indices.push_back(first);
    indices.push_back(i - 1);
    indices.push_back(i);
  }
}

void DrawList::Reset(Vec2 screenSize) {
  used_ = 0;
  screen_ = screenSize;
  background_ = {0, 0, 0, 255};
  tilesPerPixel_ = Vec2(kColumns, kRows) / screenSize;
  covers_.clear();
  lastCover_.fill(kNoCover);
}

bool DrawList::TakeBackground(const Rect& bounds, Rgba colour) {
  // An open batch means that something may already be drawn, which a clear colour would wrongly
  // lie under.
  if (used_ > 0 || colour[3] < 255 || !bounds.Contains(Rect{Vec2(0), screen_})) return false;
  background_ = colour;
  return true;
}

DrawList::Batch& DrawList::BatchFor(const Texture& texture, const Rect& bounds) {
  // The clamp puts whatever lies at or past the screen's edge in the outermost tile: 12.0 becomes
  // column 11.
  const auto tile = [](float at, int count) { return static_cast<int>(std::clamp(at, 0.f, count - 1.f)); };
  const int left = tile(bounds.min.x * tilesPerPixel_.x, kColumns),
            right = tile(bounds.max.x * tilesPerPixel_.x, kColumns);
  const int top = tile(bounds.min.y * tilesPerPixel_.y, kRows),
            bottom = tile(bounds.max.y * tilesPerPixel_.y, kRows);
  const auto forEachTile = [&](auto visit) {
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) visit(lastCover_[row * kColumns + column]);
    }
  };

  // Neighbours that only touch must not count, or every cell of a grid would wait for the one before it.
  const Rect inner = bounds.Inset(Insets::All(kRoundingError));
  int earliest = 0;
  forEachTile([&](int last) {
    for (int i = last; i != kNoCover; i = covers_[i].previous) {
      const Rect& under = covers_[i].bounds;
      // An equal batch needs no step up, as triangles within one batch are drawn in the order they
      // were added.
      if (covers_[i].batch > earliest && under.min.x < inner.max.x && inner.min.x < under.max.x &&
          under.min.y < inner.max.y && inner.min.y < under.max.y) {
        earliest = covers_[i].batch;
      }
    }
  });

  const int batch = FindOrOpen(texture, earliest);
  // The first batch holds nothing back.
  if (batch > 0) {
    forEachTile([&](int& last) {
      // The new cover becomes the head of its tile's list and points to the former head. A shape
      // over six tiles adds six covers.
      covers_.push_back({bounds, batch, last});
      last = static_cast<int>(covers_.size()) - 1;
    });
  }
  return batches_[batch];
}

int DrawList::FindOrOpen(const Texture& texture, int earliest) {
  size_t index = earliest;
  while (index < used_ && batches_[index].texture != &texture) ++index;
  if (index == used_) {
    if (++used_ > batches_.size()) batches_.emplace_back();
    batches_[index].texture = &texture;
    batches_[index].vertices.clear();
    batches_[index].indices.clear();
  }
  return static_cast<int>(index);
}

}  // namespace mg
