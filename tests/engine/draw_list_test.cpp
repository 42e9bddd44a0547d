/*
 * Checks how rectangles are sorted into batches by texture, and when a plain fill may become the
 * frame's background. Batches are drawn in list order, so a rectangle may join an earlier batch
 * only if nothing it overlaps was put in a later one. The grid test asks for few batches, and the
 * random test asks that this order holds. The background tests go through the list itself and then
 * through a painter with a transform.
 */
#include "engine/draw/draw_list.h"

#include "engine/draw/graphic.h"

#include "engine/host/random.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

class DrawListTest : public HostTest {
 protected:
  DrawListTest() { list.Reset(kReferenceSize); }

  // Returns the position of the chosen batch in the list. It is worked out at once as a distance
  // from the first batch, since a later call may move the storage and leave the reference
  // dangling.
  ptrdiff_t Add(int texture, const Rect& bounds) {
    const DrawList::Batch& batch = list.BatchFor(textures[texture], bounds);
    EXPECT_EQ(batch.texture, &textures[texture]);
    return &batch - list.Batches().data();
  }

  // Batches refer to textures by address, so these need a fixed home for as long as the list is
  // used.
  std::array<Texture, 3> textures;
  DrawList list;
};

TEST_F(DrawListTest, AGridOfTouchingCellsTakesOneBatchForEachTexture) {
  const Vec2 size{71.3f, 95.7f};
  for (int i = 0; i < 300; ++i) {
    // The three textures of a cell cover each other and need three batches. The next cell only
    // touches this one, so its first texture can go back to batch 0. If rounding made shared edges
    // count as overlaps, the number of batches would grow.
    for (int texture = 0; texture < 3; ++texture)
      Add(texture, Rect::Around(size * Vec2(i % 15, i / 15), size));
  }
  EXPECT_EQ(list.Batches().size(), 3u);
}

TEST_F(DrawListTest, NothingIsDrawnBeforeWhatLiesUnderIt) {
  std::vector<std::pair<Rect, ptrdiff_t>> drawn;
  for (int i = 0; i < 300; ++i) {
    const Vec2 corner{Random::Range(0, 1080), Random::Range(0, 1920)};
    const Rect bounds{corner, corner + Vec2{Random::Range(1, 300), Random::Range(1, 300)}};
    const ptrdiff_t batch = Add(Random::Range(0, 3), bounds);
    // Each new rectangle is held against all the earlier ones: it is in the same batch or a later
    // one, or the two do not overlap.
    for (const auto& [under, itsBatch] : drawn) ASSERT_TRUE(batch >= itsBatch || !under.Overlaps(bounds));
    drawn.emplace_back(bounds, batch);
  }
}

TEST_F(DrawListTest, OnlyAnOpaqueColourUnderTheWholeScreenBecomesTheBackground) {
  // A negative inset grows the rectangle, here by 10 on each side.
  const Rect screen{Vec2(0), kReferenceSize}, wider = screen.Inset(Insets::All(-10));
  constexpr DrawList::Rgba kOpaque{10, 20, 30, 255}, kSeeThrough{10, 20, 30, 254}, kBlack{0, 0, 0, 255};
  struct Case {
    Rect bounds;
    DrawList::Rgba colour;
    bool drawnBefore;
    bool taken;
  };
  // Just one thing is off in each refused case: a rectangle 1 short on each side, an alpha of 254,
  // or something drawn earlier that the background would wrongly slip under.
  const Case cases[] = {{screen, kOpaque, false, true},
                        {wider, kOpaque, false, true},
                        {screen.Inset(Insets::All(1)), kOpaque, false, false},
                        {screen, kSeeThrough, false, false},
                        {screen, kOpaque, true, false}};
  for (const Case& c : cases) {
    list.Reset(kReferenceSize);
    if (c.drawnBefore) Add(0, Rect::Around(Vec2(100), Vec2(10)));
    EXPECT_EQ(list.TakeBackground(c.bounds, c.colour), c.taken);
    EXPECT_EQ(list.Background(), c.taken ? c.colour : kBlack);
  }
  list.Reset(kReferenceSize);
  EXPECT_EQ(list.Background(), kBlack) << "a new frame starts black";
}

TEST_F(DrawListTest, ATurnedRectangleIsNotTheBackground) {
  // Turned by an eighth, the screen-sized square's bounds hold the screen, but its corners do not.
  const float side = std::max(kReferenceSize.x, kReferenceSize.y);
  const Rect square = Rect::Around(Vec2(0), Vec2(side)), screen{Vec2(0), kReferenceSize};
  // On a screen of 1080 by 1920 the turned square holds points with |x| + |y| up to about 1358
  // from the centre, but a screen corner is at 540 + 960 = 1500.
  Painter turned{list, Affine::From(kReferenceSize / 2.f, 45, Vec2(1)), square, screen};
  EXPECT_FALSE(turned.TakeBackground(kWhite));
  // The same square without the turn covers the screen, so it is the angle that made the
  // difference above.
  Painter upright{list, Affine::From(kReferenceSize / 2.f, 0, Vec2(1)), square, screen};
  EXPECT_TRUE(upright.TakeBackground(kWhite));
}

}  // namespace
}  // namespace mg
