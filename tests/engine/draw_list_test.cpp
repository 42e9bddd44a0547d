#include "engine/draw/draw_list.h"

#include "engine/host/random.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

class DrawListTest : public HostTest {
 protected:
  DrawListTest() { list.Reset(kReferenceSize); }

  ptrdiff_t Add(int texture, const Rect& bounds) {
    const DrawList::Batch& batch = list.BatchFor(textures[texture], bounds);
    EXPECT_EQ(batch.texture, &textures[texture]);
    return &batch - list.Batches().data();
  }

  std::array<Texture, 3> textures;
  DrawList list;
};

TEST_F(DrawListTest, AGridOfTouchingCellsTakesOneBatchForEachTexture) {
  const Vec2 size{71.3f, 95.7f};
  for (int i = 0; i < 300; ++i) {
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
    for (const auto& [under, itsBatch] : drawn) ASSERT_TRUE(batch >= itsBatch || !under.Overlaps(bounds));
    drawn.emplace_back(bounds, batch);
  }
}

}  // namespace
}  // namespace mg
