// The picture of one frame as triangles in screen pixels, in as few batches as the overlaps allow. The list
// keeps its memory from frame to frame.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/draw/texture.h"

namespace mg {

struct Vertex {
  Vec2 position;
  std::array<uint8_t, 4> color;  // RGBA
  Vec2 uv;
};

class DrawList {
 public:
  // One draw call.
  struct Batch {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // Adds a convex polygon.
    void AddFan(std::span<const Vertex> corners);
  };

  using Rgba = std::array<uint8_t, 4>;

  void Reset(Vec2 screenSize);
  // An opaque colour that covers the whole screen before anything else is drawn becomes the colour the screen
  // is cleared to, which costs no drawing. Tells whether it did; if not, the caller draws it.
  bool TakeBackground(const Rect& bounds, Rgba colour);
  // Black unless taken.
  Rgba Background() const { return background_; }
  // The batch for something that covers `bounds`: the earliest of that texture which is not drawn before
  // anything already under `bounds`. Valid until the next call.
  Batch& BatchFor(const Texture& texture, const Rect& bounds);
  std::span<const Batch> Batches() const { return {batches_.data(), used_}; }

 private:
  static constexpr int kColumns = 12, kRows = 20;
  static constexpr int kNoCover = -1;

  // A rectangle that a batch draws on, in the list of one tile of the screen.
  struct Cover {
    Rect bounds;
    int batch;
    int previous;
  };

  // The first batch of that texture from `earliest` on; a new one when there is none.
  int FindOrOpen(const Texture& texture, int earliest);

  std::vector<Batch> batches_;
  size_t used_ = 0;
  Vec2 screen_{0};
  Rgba background_{0, 0, 0, 255};
  Vec2 tilesPerPixel_{0};
  std::vector<Cover> covers_;
  std::array<int, kColumns * kRows> lastCover_;
};

}  // namespace mg
