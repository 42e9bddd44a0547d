// Every trigger of the named sounds, heard once each, and the actions that are meant to be silent. The sounds
// go by name through one table, so a name lost from it or misspelt at a call is silence that no other test
// hears.
#include "board/info_bar/info_detail_controller.h"
#include "core/clock/global_timer.h"
#include "meta/missions/daily_missions_controller.h"
#include "tests/support/board_test.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

using enum ITEM_STATUS;

// The named sounds, written out here rather than read from the game's table, which they test.
const std::set<std::string> kNamedSounds = {
    "sfx_merge_01",       "sfx_merge_02",          "sfx_merge_03",       "sfx_merge_04",
    "sfx_merge_05",       "sfx_merge_06",          "sfx_merge_07",       "sfx_merge_08",
    "sfx_spawn_manual",   "sfx_spawn_auto",        "sfx_cant_spawn",     "sfx_bubble_spawn",
    "sfx_bubble_break",   "sfx_activate_timeskip", "sfx_oven_complete",  "sfx_cowebbed_break",
    "sfx_collect_coins",  "sfx_collect_gems",      "sfx_collect_energy", "sfx_collect_experience",
    "sfx_lv_up_available"};

// Declared ahead because the two types need each other: the function pointers in SoundCase take
// this fixture by reference, and the fixture derives from an interface that names SoundCase.
class BoardSoundsJourney;

// The steps are plain function pointers, so the lambdas in the table can capture nothing and must
// reach the game through the fixture they are handed.
struct SoundCase {
  const char* name;
  // Before the board opens.
  void (*arrange)(BoardSoundsJourney&);
  // On the open board, and not heard.
  void (*prepare)(BoardSoundsJourney&);
  // Heard from its first tap to the end of the settling run after it.
  void (*trigger)(BoardSoundsJourney&);
  std::vector<std::string> heard;  // of the named sounds, in order
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the
// parameter as raw bytes.
void PrintTo(const SoundCase& sound, std::ostream* out) { *out << sound.name; }

// The using lines make the helpers public here, because the lambdas of the table are not members
// of the fixture and could not call protected ones.
class BoardSoundsJourney : public BoardTest, public testing::WithParamInterface<SoundCase> {
 public:
  using BoardTest::IdAt;
  using BoardTest::Move;
  using BoardTest::Pass;
  using BoardTest::Put;
  using BoardTest::RecordAt;
  using BoardTest::save;
  using BoardTest::SetBubbleRules;
  using BoardTest::Use;
  using DrivenTest::Drag;
  using DrivenTest::RunFor;
  using DrivenTest::WatchVideo;

  // A bubble that came a moment ago.
  void PutBubble(std::string_view cell, std::string id) {
    // The stamp is the time since 1 January 2000, taken from the test's own clock, so the bubble
    // has its life still ahead of it when the board opens.
    Put(cell, std::move(id), DOUBLE_BUBBLE)->BubbleTimeStamp = *options.now - DateTime(2000, 1, 1);
  }
  // Lets the game settle after the tap, so that a button which the tap brings up can be pressed by
  // the next call.
  void Press(std::string_view name) {
    Tap(name);
    RunFor(kSettle);
  }
  void Select(std::string_view cell) { Press(cell); }
  // Dereferenced unchecked, so it is for an open board.
  static InfoDetailController& Bar() { return *UIController::Instance()->InfoDetailController; }

  // Order and repeats survive the filter: a named sound played twice fails a case that lists it
  // once. Sounds outside the set are dropped and cannot fail a case.
  std::vector<std::string> NamedSoundsHeard() {
    std::vector<std::string> heard = TakeSounds();
    std::erase_if(heard, [](const std::string& sound) { return !kNamedSounds.contains(sound); });
    return heard;
  }
};

// Stands where a case has no preparation. The test calls all three steps unchecked, so a null
// pointer there would crash it.
void Nothing(BoardSoundsJourney&) {}

// The arrangement has to come before OpenBoard, since it fills the save that the board is built
// from.
TEST_P(BoardSoundsJourney, PlaysItsNamedSounds) {
  GetParam().arrange(*this);
  OpenBoard();
  GetParam().prepare(*this);
  // Lets the late sounds of the preparation play out, so that the next line discards them too and
  // they are not counted as the trigger's.
  RunFor(kSettle);
  TakeSounds();
  GetParam().trigger(*this);
  RunFor(kSettle);
  EXPECT_EQ(NamedSoundsHeard(), GetParam().heard);
}

// The first string of a row becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
const SoundCase kSoundCases[] = {
    {"AMergeByTheLevelMerged",
     [](auto& s) {
       // The sound follows the pieces that go in, not the one that comes out: two 2_1_3 give
       // sfx_merge_03, and two 2_1_1 in a later case give sfx_merge_01.
       s.Put("0_0", "2_1_3");
       s.Put("4_3", "2_1_3");
     },
     Nothing,
     [](auto& s) { s.Move("0_0", "4_3"); },
     {"sfx_merge_03"}},
    {"AGeneratorTap",
     [](auto& s) { s.Put("4_3", "1_2_4"); },
     [](auto& s) { s.Select("4_3"); },
     [](auto& s) { s.Use("4_3"); },
     {"sfx_spawn_manual"}},
    {"AnItemTakenFromTheInventory",
     [](auto& s) {
       s.Put("0_0", "1_2_4");
       s.save.IIDInInventory = {NewItem("2_1_5", Point(999, 999))};
     },
     [](auto& s) { s.Press("Storage"); },
     [](auto& s) { s.Press("Stored"); },
     {"sfx_spawn_manual"}},
    {"AnItemTakenFromTheQueue",
     [](auto& s) {
       s.Put("0_0", "1_2_4");
       s.save.ListItemInQueue = {NewItem("2_1_5")};
     },
     Nothing,
     [](auto& s) { s.Press("Queue"); },
     {"sfx_spawn_manual"}},
    {"AnItemStoredInTheInventory",
     [](auto& s) { s.Put("0_0", "2_1_3"); },
     Nothing,
     [](auto& s) {
       // The storing sound is the same as the taking one, so the emptied cell is what shows that
       // the drag did store the item.
       s.Drag("0_0", "Storage");
       EXPECT_EQ(s.IdAt("0_0"), "");
     },
     {"sfx_spawn_manual"}},
    {"AProducerThatLaysByItself",
     [](auto& s) {
       // The corner has three neighbours, and two are filled. The producer lays into 0_1 as the
       // board opens, which is discarded; moving 1_0 away frees a cell for the one lay that is
       // heard.
       s.Put("0_0", "15_2_4");
       s.Put("1_0", "2_1_1");
       s.Put("1_1", "3_1_1");
     },
     Nothing,
     [](auto& s) { s.Move("1_0", "5_5"); },
     {"sfx_spawn_auto"}},
    {"ATapOnAnEmptyGenerator",
     [](auto& s) { s.Put("4_3", "1_2_4"); },
     [](auto& s) {
       const ItemPtr generator = s.RecordAt("4_3");
       // Both the drops at hand and the stack go to zero, and the recharge is stamped as starting
       // now, so nothing refills the generator before the tap.
       generator->CurrentItemCandrop = generator->Stack = 0;
       generator->DropItemTimeStamp = GameNow();
       s.Select("4_3");
     },
     [](auto& s) { s.Use("4_3"); },
     {"sfx_cant_spawn"}},
    {"ABubbleThatAMergeGives",
     [](auto& s) {
       // One merge has to give a bubble here, so the case sets the rules itself. The merge sound
       // is expected before the bubble's.
       s.SetBubbleRules({.UnlockLevelID = 1, .PerLevel = {100}, .Max = {100}, .MaxDoubleBubble = 2});
       s.Put("0_0", "2_1_1");
       s.Put("4_3", "2_1_1");
     },
     Nothing,
     [](auto& s) { s.Move("0_0", "4_3"); },
     {"sfx_merge_01", "sfx_bubble_spawn"}},
    {"ABubbleSelected",
     [](auto& s) { s.PutBubble("4_3", "2_1_3"); },
     Nothing,
     [](auto& s) { s.Select("4_3"); },
     {"sfx_bubble_spawn"}},
    {"ABubbleThatRunsOut",
     [](auto& s) { s.PutBubble("4_3", "2_1_3"); },
     Nothing,
     [](auto& s) {
       s.Pass(60);
       // A bubble that runs out leaves a coin in its cell, which ties the sound to the expiry.
       EXPECT_EQ(s.IdAt("4_3"), item_id::kCoin);
     },
     {"sfx_bubble_break"}},
    {"ABubbleOpenedWithGems",
     [](auto& s) { s.PutBubble("4_3", "2_1_3"); },
     [](auto& s) { s.Select("4_3"); },
     [](auto& s) {
       s.Press("Unlock");
       // With no sound expected, a button that did nothing would pass as well; the changed status
       // proves that the bubble was opened.
       EXPECT_EQ(s.RecordAt("4_3")->ITEM_STATUS, NONE);
     },
     {}},
    {"ABubbleOpenedByVideo",
     [](auto& s) { s.PutBubble("4_3", "2_1_3"); },
     [](auto& s) { s.Select("4_3"); },
     [](auto& s) {
       s.Press("UnlockVideo");
       // The bubble opens once the video has been watched, so the status is read after this.
       s.WatchVideo();
       EXPECT_EQ(s.RecordAt("4_3")->ITEM_STATUS, NONE);
     },
     {}},
    // The bar offers no button for it; tutorial steps call the unlock.
    {"ACobwebUnlocked",
     [](auto& s) { s.Put("4_3", "2_1_3", COBWEBBED); },
     [](auto& s) { s.Select("4_3"); },
     [](auto& s) {
       // Calls the handler directly on the cell selected in the preparation.
       s.Bar().OnBtnUnlockClick();
       EXPECT_EQ(s.RecordAt("4_3")->ITEM_STATUS, NONE);
     },
     {"sfx_cowebbed_break"}},
    {"ATimeSkipUsed",
     [](auto& s) { s.Put("4_3", "209_4_1"); },
     [](auto& s) { s.Select("4_3"); },
     [](auto& s) { s.Use("4_3"); },
     {"sfx_activate_timeskip"}},
    {"AChestSpedUpWithGems",
     [](auto& s) { s.Put("4_3", "107_6_1"); },
     [](auto& s) {
       s.Select("4_3");
       // Starts the chest's unlocking, so that there is something to speed up; its own sounds fall
       // before the discard.
       s.Press("OpenChest");
     },
     [](auto& s) {
       s.Press("SpeedUp");
       // Shows that the silence belongs to a chest that really became ready.
       EXPECT_EQ(s.RecordAt("4_3")->UnlockStart, unlock_state::kReady);
     },
     {}},
    {"AnOvenThatFinishes",
     [](auto& s) { s.Put("4_3", "18_9_1"); },
     Nothing,
     [](auto& s) { s.Pass(Data().GetItemDataBase("18_9_1")->StackRecharge); },
     {"sfx_oven_complete"}},
    {"AnIngredientDroppedIntoItsRecipe",
     [](auto& s) {
       s.Put("4_3", "17_8_1");
       s.Put("0_0", "3_1_3");
     },
     Nothing,
     [](auto& s) {
       // The two ids differ, so this is no merge: the recipe takes the ingredient and turns into
       // the oven 18_9_1, without a merge sound.
       s.Move("0_0", "4_3");
       EXPECT_EQ(s.IdAt("4_3"), "18_9_1");
     },
     {}},
    {"CoinsFlyingIn",
     [](auto& s) { s.Put("4_3", "204_4_1"); },
     [](auto& s) { s.Select("4_3"); },
     [](auto& s) { s.Use("4_3"); },
     {"sfx_collect_coins"}},
    {"GemsFlyingIn",
     [](auto& s) { s.Put("4_3", "206_4_1"); },
     [](auto& s) { s.Select("4_3"); },
     [](auto& s) { s.Use("4_3"); },
     {"sfx_collect_gems"}},
    {"AnInventorySlotBought",
     [](auto& s) { s.Put("0_0", "1_2_4"); },
     [](auto& s) { s.Press("Storage"); },
     [](auto& s) { s.Press("BuySlot"); },
     {"sfx_collect_gems"}},
    {"EnergyFlyingIn",
     [](auto& s) { s.Put("4_3", "202_4_1"); },
     [](auto& s) { s.Select("4_3"); },
     [](auto& s) { s.Use("4_3"); },
     {"sfx_collect_energy"}},
    {"UnlimitedEnergyFlyingIn",
     [](auto& s) { s.Put("4_3", "210_4_1"); },
     [](auto& s) { s.Select("4_3"); },
     [](auto& s) { s.Use("4_3"); },
     {"sfx_collect_energy"}},
    {"ADailyMissionChestTaken",
     [](auto& s) { s.Put("0_0", "1_2_4"); },
     [](auto& s) {
       // Gives the missions enough served orders to be claimed. The claims below belong to the
       // preparation, so what they play is not mistaken for the chest's sound.
       for (int serve = 0; serve < 5; ++serve) CountMission(mission::kServeOrder);
       s.Press("Missions");
       for (int claim = 0; claim < DailyMissionsController::kMissionsPerChest; ++claim) {
         s.Press("Claim");
         s.RunFor(1);
       }
     },
     [](auto& s) { s.Press("Chest1"); },
     {"sfx_collect_experience"}},
    {"TheDiscoveryRewardsOpening",
     [](auto& s) { s.Put("0_0", "1_2_4"); },
     Nothing,
     [](auto&) { UIController::Instance()->ShowDiscoveryReward("2_1_3", 1); },
     {"sfx_lv_up_available"}},
};

// The prefix is left empty, so a test reads BoardSoundsJourney.PlaysItsNamedSounds/AGeneratorTap
// and can be picked out by its case.
INSTANTIATE_TEST_SUITE_P(, BoardSoundsJourney, testing::ValuesIn(kSoundCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mg
