/*
 * Checks two popups that treat payment in opposite ways. The reward popup gets a list, lays it out
 * in rows and on closing sends each reward flying without touching the wallet. The discovery popup
 * pays as it is shown and reports what was earned to analytics. Both tests note the wallet before
 * opening and compare it after closing, so a payment made twice or at the wrong moment shows up.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "meta/rewards/reward_panel_controller.h"
#include "tests/support/board_test.h"
#include "ui/hud/item_prop.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class RewardPopupTest : public BoardTest {
 protected:
  void Open() {
    Put("0_0", "2_1_1");
    OpenBoard();
  }
  // Reads the analytics file of the sandbox, one JSON object to a line, and keeps the parameters
  // of the earn events. It starts from the top each time, so earlier reports are included, and a
  // file that cannot be opened gives an empty list.
  std::vector<nlohmann::json> EarnReports() const {
    std::vector<nlohmann::json> found;
    std::ifstream file(folder.Path() + "/sandbox/analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event.value("event", "") == "earn_virtual_currency") found.push_back(event["parameters"]);
    }
    return found;
  }
  // Counts the children under each row's parent in order; seven rewards come out as 3, 3 and 1.
  static std::vector<size_t> RowSizes(const RewardPanelController& popup) {
    std::vector<size_t> sizes;
    for (const Ref<Node>& row : popup.rewardParents) sizes.push_back(row->ChildCount());
    return sizes;
  }
  static int Count(const std::vector<std::string>& sounds, const std::string& sound) {
    return static_cast<int>(std::ranges::count(sounds, sound));
  }
};

// The popup pays nothing itself: what it shows was paid by its caller, and closing only flies it.
TEST_F(RewardPopupTest, ShowsRowsOfThreeAndFliesEachRewardOnceWhenClosed) {
  Open();
  const int gold = Data().Gold();
  TakeSounds();
  RewardPanelController& popup = RewardPanelController::Spawn(RewardList{{"Coin", "8"},
                                                                         {"204_4_3", "2"},
                                                                         {"2_1_1", "0"},
                                                                         {"Gem", "1"},
                                                                         {"2_1_2", "1"},
                                                                         {"Energy", "3"},
                                                                         {"2_1_3", "1"}});
  // The reference turns false once the node is destroyed, so the end of the popup can be tested
  // without touching the popup itself, which is gone by then.
  const Ref<Node> shown = &popup.node();
  RunFor(kSettle);
  EXPECT_EQ(RowSizes(popup), (std::vector<size_t>{3, 3, 1}));
  EXPECT_THAT(Texts(), IsSupersetOf({"x8", "x2", "x0"}));
  EXPECT_THAT(TakeSounds(), Contains("sfx_reward"));

  popup.OnClickClose();
  // The second close must do nothing. If it started the flight again, the items and sounds counted
  // below would double.
  popup.OnClickClose();
  RunFrames(8);
  // A gold item flies to the queue as an item; an entry of none flies nothing.
  std::vector<std::string> flying;
  // Looks while the items are still in the air. "204_4_3" with amount 2 gives two of them, and
  // "2_1_1" with amount 0 gives none. Sorting makes the order of spawning irrelevant, and
  // "204_4_3" comes first because '0' sorts before '_'.
  for (const ItemProp* prop : FindObjects<ItemProp>()) flying.push_back(prop->itemId);
  std::ranges::sort(flying);
  EXPECT_EQ(flying, (std::vector<std::string>{"204_4_3", "204_4_3", "2_1_2", "2_1_3"}));
  const std::vector<std::string> sounds = TakeSounds();
  EXPECT_EQ(Count(sounds, "sfx_collect_coins"), 1) << testing::PrintToString(sounds);
  EXPECT_EQ(Count(sounds, "sfx_collect_gems"), 1);
  EXPECT_EQ(Count(sounds, "sfx_collect_energy"), 1);

  RunFor(kSettle);
  EXPECT_FALSE(shown) << "the popup goes once everything has flown";
  EXPECT_EQ(Data().Gold(), gold);
}

// No operation of the game opens it; it is the one popup that pays what it shows.
TEST_F(RewardPopupTest, TheDiscoveryPopupPaysItsLevelsReward) {
  Open();
  const int gold = Data().Gold(), gems = Data().Gem(), energy = Data().Energy();
  UIController::Instance()->ShowDiscoveryReward("2_1_3", 8);  // 60 coins, 3 gems and 10 energy
  // The wallet is checked while the popup is still open, which proves that showing it pays and
  // closing it does not.
  WaitFor("DiscoveryPopup/Close");
  RunFor(kSettle);
  EXPECT_EQ(Data().Gold(), gold + 60);
  EXPECT_EQ(Data().Gem(), gems + 3);
  EXPECT_EQ(Data().Energy(), energy + 10);
  EXPECT_THAT(Texts(), IsSupersetOf({"x60", "x3", "x10"}));
  // Other reports may stand beside these two without failing the check.
  EXPECT_THAT(EarnReports(), IsSupersetOf({nlohmann::json{{"virtual_currency_name", "coin"},
                                                          {"value", 60},
                                                          {"item_name", "coin_earn_discovery"}},
                                           nlohmann::json{{"virtual_currency_name", "energy"},
                                                          {"value", 10},
                                                          {"item_name", "energy_earn_discovery"}}}));

  Tap("DiscoveryPopup/Close");
  RunFor(1);
  EXPECT_FALSE(IsShown("DiscoveryPopup"));
  EXPECT_EQ(Data().Gold(), gold + 60) << "closing pays nothing more";
}

}  // namespace
}  // namespace mg
