/*
 * Follows an item's overlay and icon through time on an open board. Each test places its items
 * before the board opens, then runs frames or seconds and looks at the overlay's scale, the
 * effects it shows or which kind of icon is drawn. The helpers find these parts by cell and need
 * an item there.
 */
#include <nlohmann/json.hpp>

#include "board/effects/effect_item_controller.h"
#include "board/item/base_item_controller.h"
#include "engine/anim/figure.h"
#include "engine/draw/image.h"
#include "tests/support/board_test.h"

namespace mg {
namespace {

using enum ITEM_STATUS;
using enum ITEM_EFFECT;

class ItemEffectsTest : public BoardTest {
 protected:
  static EffectItemController& Overlay(std::string_view cell) {
    return *ItemAt(cell)->node().GetInChildren<EffectItemController>();
  }
  // Null when the item has no figure, which is how the still icon is told from an animated one.
  static Figure* AnimatedIcon(std::string_view cell) { return ItemAt(cell)->node().GetInChildren<Figure>(); }
  static bool ShowsStillIcon(std::string_view cell) {
    return dynamic_cast<BaseItemController&>(*ItemAt(cell)).Icon->IsEnabled();
  }
};

TEST_F(ItemEffectsTest, AFreedSealPopsTwice) {
  Put("4_2", "1_2_4", SEAL_TO_NONE);
  OpenBoard();
  const Node& overlay = Overlay("4_2").node();
  ItemAt("4_2")->UnLockSealCarton();
  double lastSwing = 0;
  for (int frame = 1; frame <= 90; ++frame) {
    RunFrames(1);
    // Keeps the last frame on which the scale is off by more than 0.01. At 60 frames a second the
    // limits below admit frames 46 to 62, so a single early pop is too short and an endless one
    // too long.
    if (std::abs(overlay.scale.x - 1) > 0.01f) lastSwing = frame / 60.0;
  }
  EXPECT_EQ(RecordAt("4_2")->ITEM_STATUS, NONE);
  EXPECT_GT(lastSwing, 0.75) << "a second pop follows the first";
  EXPECT_LT(lastSwing, 1.05);
}

// Each delayed change comes, though another follows it, and none comes while the clock is being wound.
TEST_F(ItemEffectsTest, DelayedChangesAreAllCarriedOutAfterTheClock) {
  Put("4_2", "3_1_1");
  OpenBoard();
  EffectItemController& overlay = Overlay("4_2");
  overlay.SetDelayActiveItemEff(goFull, true, 0.2f);
  overlay.SetDelayActiveItemEff(goFull, false, 0.5f);
  RunFor(0.3);
  EXPECT_TRUE(overlay.IsShowing(goFull)) << "the later request does not replace the earlier";
  RunFor(0.3);
  EXPECT_FALSE(overlay.IsShowing(goFull));

  overlay.ShowClock(0.5f, /*showEffect=*/true);
  overlay.SetDelayActiveItemEff(goRecharging, true, 0.1f);
  // The request was due at 0.1 seconds, so by now only the clock can be holding it back.
  RunFor(0.5);
  EXPECT_FALSE(overlay.IsShowing(goRecharging)) << "the clock is still being wound";
  RunFor(1);
  EXPECT_TRUE(overlay.IsShowing(goRecharging));
}

TEST_F(ItemEffectsTest, AnAnimatedIconLoopsItsClipAndOneThatCannotLoadLeavesTheStillIcon) {
  // The ordered type keeps the fields of each row in their order when the table is written out
  // again.
  auto items = nlohmann::ordered_json::parse(ReadAsset("tables/Item_Data.json").value());
  for (auto& row : items) {
    if (row["ID"] == "15_2_4") row["IconID"] = "figure_15_2_4";
  }
  OverlayAsset("tables/Item_Data.json", items.dump());
  Put("0_0", "15_2_5");
  Put("2_0", "15_2_4");
  OpenBoard();

  ASSERT_TRUE(AnimatedIcon("0_0"));
  EXPECT_EQ(AnimatedIcon("0_0")->CurrentClip(), "animation");
  // Half a second more than the clip's length, so that a clip played just once would have ended.
  RunFor(Overlay("0_0").node().GetInChildren<Figure>()->ClipLength("animation") + 0.5);
  EXPECT_EQ(AnimatedIcon("0_0")->CurrentClip(), "animation") << "it loops";
  EXPECT_EQ(Overlay("0_0").animatedIconStatus, 1);
  EXPECT_FALSE(ShowsStillIcon("0_0"));

  EXPECT_FALSE(AnimatedIcon("2_0"));
  EXPECT_EQ(Overlay("2_0").animatedIconStatus, 0);
  EXPECT_TRUE(ShowsStillIcon("2_0")) << "the cell is not left blank";
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("figure_15_2_4")));
}

}  // namespace
}  // namespace mg
