// A new player, from the first launch to level 4, touching only what a tutorial points at while one is up,
// and otherwise playing the board as anyone would: serving, merging and tapping generators. Every step of
// the onboarding funnel is reported on the way, once and in order.
//
// Set MG_JOURNEY_SHOTS to a folder to have a picture taken of every tutorial step.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "board/game_play_controller.h"
#include "board/grid/holder.h"
#include "board/item/item.h"
#include "core/data/data_controller.h"
#include "core/records/item_data_base.h"
#include "core/scenes/scene_controller.h"
#include "engine/anim/figure.h"
#include "engine/draw/graphic.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "meta/decoration/decoration_skin_panel.h"
#include "tests/support/game_test.h"
#include "ui/hud/game_play_state.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/theme/theme.h"
#include "ui/tutorial/dialog_controller.h"
#include "ui/tutorial/tutorial_listeners.h"
#include "ui/tutorial/tutorial_states.h"
#include "ui/tutorial/tutorial_view.h"

namespace mg {
namespace {

constexpr double kBeat = 1.2;
constexpr int kMaxActions = 900;
constexpr int kGoalLevel = 4;
constexpr int kGeneratorKind = 2, kBoxKind = 3;
constexpr int kEnergyKept = 5;
// Over the top bar, clear of the level button and of the dialog boxes.
constexpr Vec2 kBeside{540, 170};

const std::vector<std::string> kFunnel = {"1_game_start",       "2_click_renovate",   "3_merge_1stItem",
                                          "4_tap_fridge",       "5_order_level1",     "7_backmerge_level2",
                                          "8_storagebox_try",   "9_1storder_level2",  "10_2ndorder_level2",
                                          "12_takeitem_level2", "13_taporder_level2", "14_1storder_level3",
                                          "15_2ndorder_level3", "16_3rdorder_level3", "17_4thorder_level3"};

bool Settled() {
  const auto scenes = SceneController::Instance();
  if (!scenes || scenes->isLoading) return false;
  const auto board = GamePlayController::Instance();
  return scenes->currentScene != scene::kMerge || (board && board->isInit);
}

template <class Step>
Step* ShownStep() {
  for (Step* step : FindObjects<Step>()) {
    if (step->node().IsShown()) return step;
  }
  return nullptr;
}

// Where a node and what it holds draw, short of a wash over the whole screen such as a popup's dim.
std::optional<Rect> Drawn(const Node& node, const Rect& screen) {
  std::optional<Rect> drawn;
  const auto add = [&drawn](const Rect& rect) {
    drawn = drawn ? Rect{glm::min(drawn->min, rect.min), glm::max(drawn->max, rect.max)} : rect;
  };
  if (node.Get<Graphic>() && !node.WorldRect().Contains(screen)) add(node.WorldRect());
  for (const Node* child : node.Children()) {
    if (!child->IsShown()) continue;
    if (const auto inside = Drawn(*child, screen)) add(*inside);
  }
  return drawn;
}

void CollectRaised(Node& node, std::vector<Node*>& raised) {
  for (Node* child : node.Children()) {
    if (!child->IsShown()) continue;
    if (child->Sorting() == layer::kLifted) raised.push_back(child);
    CollectRaised(*child, raised);
  }
}

// The hands that point at one thing, and those that go from one thing to another.
void CollectHands(Node& node, std::vector<Figure*>& hands, std::vector<Figure*>& loopingHands) {
  for (Node* child : node.Children()) {
    if (!child->IsShown()) continue;
    if (auto* hand = child->Get<Figure>(); hand && child->name == "Hand" && node.name == "TapHere")
      hands.push_back(hand);
    else if (hand && child->name == "Hand")
      loopingHands.push_back(hand);
    CollectHands(*child, hands, loopingHands);
  }
}

std::string Describe(const Rect& rect) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

bool TutorialUp() {
  for (TutorialRoot* root : FindObjects<TutorialRoot>()) {
    if (root->node().IsShown()) return true;
  }
  return false;
}

class NewPlayerJourney : public GameTest {
 protected:
  std::vector<std::string> FunnelSteps() {
    std::vector<std::string> steps;
    std::ifstream lines(folder.Path() + "/sandbox/analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
      const auto record = nlohmann::json::parse(line);
      if (record.value("event", "") == "UserGuideByStep")
        steps.push_back(record.at("parameters").at("source_user_guide"));
    }
    return steps;
  }

  void Picture(const std::string& what) {
    static const char* folderName = std::getenv("MG_JOURNEY_SHOTS");
    if (!folderName) return;
    std::filesystem::create_directories(folderName);
    Shot(fmt::format("{}/{:03}_{}.png", folderName, ++shots_, what));
  }

  // A touch beside what the tutorial points at, which must change nothing.
  void TapBeside() {
    const Vec2 beside = kBeside;
    if (IsShown("TapHere") && Find("TapHere").WorldRect().Contains(beside)) return;
    Tap(beside);
  }

  // The rule of every step: it says what it wants in a box, the box covers nothing that the step raises over
  // its shade (what it points at, the popup it talks about), and its hand is whole on the screen, and clear
  // of the box where it points at one thing. Looked at a few times while the hand moves; each fault is noted
  // once per line.
  void CheckStep() {
    if (!checksLayout_) return;
    const Rect screen = stage().ActiveScene().WorldRect();
    std::string line;
    std::vector<Rect> boxes;
    std::vector<std::pair<std::string, std::string>> faults;  // what, and where
    for (int look = 0; look < kLooks; ++look) {
      RunFor(kLookSeconds);
      for (TutorialRoot* root : FindObjects<TutorialRoot>()) {
        if (!root->node().IsShown()) continue;
        std::vector<Figure*> hands, loopingHands;
        CollectHands(root->node(), hands, loopingHands);
        for (Figure* hand : hands) loopingHands.push_back(hand);
        for (Figure* hand : loopingHands) {
          const Rect drawn = hand->node().ToWorld().Bounds(hand->DrawnBounds());
          if (drawn.IsEmpty()) continue;
          if (!Rect{screen.min - 1.f, screen.max + 1.f}.Contains(drawn))
            faults.push_back({"its hand is cut by the screen's edge", Describe(drawn)});
          const bool pointing = std::ranges::find(hands, hand) != hands.end();
          for (const Rect& box : boxes) {
            if (pointing && box.Overlaps(drawn))
              faults.push_back({"its hand lies under its box", Describe(drawn)});
          }
        }
      }
      if (look == 0) continue;
      boxes.clear();
      for (DialogBox* box : FindObjects<DialogBox>()) {
        if (!box->IsShowingLine() || !box->dialogPanel) continue;
        if (box->dialog) line = box->dialog->GetText();
        if (const auto drawn = Drawn(*box->dialogPanel, screen)) boxes.push_back(*drawn);
      }
    }
    if (line.empty()) faults.push_back({"it shows no line", ""});
    std::vector<Node*> raised;
    CollectRaised(stage().ActiveScene(), raised);
    for (const Node* node : raised) {
      const auto drawn = Drawn(*node, screen);
      if (!drawn) continue;
      for (const Rect& box : boxes) {
        if (box.Overlaps(*drawn))
          faults.push_back({"its box covers " + node->name, Describe(box) + " over " + Describe(*drawn)});
      }
    }
    // A step about the looks of a piece leaves them to be picked, and waits for the level-up's celebration.
    for (const SkinElement* look : FindObjects<SkinElement>()) {
      const Node* hit = stage().HitTest(look->node().WorldRect().Centre());
      if (look->node().IsShown() && !(hit && hit->IsInside(look->node())))
        faults.push_back({"it dims the looks to pick", look->node().name});
    }
    for (const Node* child : stage().ActiveScene().Children()) {
      if (child->name == "LevelUp" && child->IsShown())
        faults.push_back({"it plays under the level-up's celebration", ""});
    }
    // On the home screen the box keeps clear of the side buttons: neither over them nor beside them.
    for (const char* column : {"LeftButtons", "RightButtons"}) {
      if (!AtHome() || !IsShown(column)) continue;
      for (const Node* button : Find(column).Children()) {
        const Rect rect = button->WorldRect();
        if (!button->IsShown() || rect.IsEmpty()) continue;
        for (const Rect& box : boxes) {
          if (box.min.y < rect.max.y && rect.min.y < box.max.y)
            faults.push_back(
                {"its box stands over or beside " + button->name, Describe(box) + " by " + Describe(rect)});
        }
      }
    }
    linesSeen_.insert(line);
    for (const auto& [fault, where] : faults) {
      if (faultsSeen_.insert(line + fault).second)
        ADD_FAILURE() << "The step \"" << line << "\": " << fault << " " << where;
    }
  }

  // Does what the tutorial on screen asks for; false when it asks for nothing just now.
  bool FollowTutorial() {
    const bool pointing =
        !CanTap("Turn") && !CanTap("Continue") &&
        (CanTap("TapHere") || ShownStep<MergeEventListenerTutorial>() || ShownStep<DropInventoryTutorial>());
    if (!pointing) return FollowTutorialStep();
    if (GamePlayState* board = GamePlayState::Current())
      EXPECT_TRUE(board->ignoreLoopTutorial) << "the board's own hints keep out of the tutorial's way";
    if (TopBarController* bar = TopBarController::Instance(); bar && bar->tutorial_Btn_Play) {
      const Node& hand = *bar->tutorial_Btn_Play;
      if (hand.IsShown())
        EXPECT_EQ(hand.alpha, 0) << "the home screen's hand on Play keeps out of the way: a step has its own";
    }
    TapBeside();
    RunFor(kBeat / 4);
    return FollowTutorialStep();
  }

  bool FollowTutorialStep() {
    // A page of the story: the first tap shows the whole line, the next turns the page.
    if (CanTap("Turn")) {
      ++tutorialTouches_;
      Picture("story");
      Tap("Turn");
      return true;
    }
    if (CanTap("Continue")) {
      ++tutorialTouches_;
      CheckStep();
      Picture("continue");
      Tap("Continue");
      return true;
    }
    if (auto* merge = ShownStep<MergeEventListenerTutorial>(); merge && merge->activeHolders.size() >= 2) {
      ++tutorialTouches_;
      CheckStep();
      Picture("merge_" + merge->itemId);
      Drag(merge->activeHolders[0]->node().name, merge->activeHolders[1]->node().name);
      return true;
    }
    if (auto* store = ShownStep<DropInventoryTutorial>(); store && !store->activeHolders.empty()) {
      ++tutorialTouches_;
      CheckStep();
      Picture("store");
      Drag(store->activeHolders[0]->node().name, "Storage");
      return true;
    }
    if (CanTap("TapHere")) {
      ++tutorialTouches_;
      CheckStep();
      Picture("tap");
      Tap("TapHere");
      return true;
    }
    return false;
  }

  static const IngameItemData* ItemOn(IHolder* cell) {
    return cell ? cell->GetChildIngameItemData().get() : nullptr;
  }

  // What the orders up to the goal ask for: the player keeps those, and merges what lies below them. The
  // first board has just enough of some of them.
  static std::map<std::string, int> Wanted() {
    std::map<std::string, int> wanted;
    std::vector<const GameTask*> tasks = Data().ListGameCurrentTasks;
    for (int level = Data().Level() + 1; level < kGoalLevel; ++level) {
      if (const PlayerLevelData* row = Data().GetPlayerLevelData(level)) {
        for (const std::string& id : row->TaskRequire) tasks.push_back(Data().GetGameTaskData(id));
      }
    }
    for (const GameTask* task : tasks) {
      if (!task) continue;
      for (const KeyValue& need : task->CompleteCondition) wanted[need.Key] += need.GetValueToInt();
    }
    return wanted;
  }

  // Plays until `done`, following every tutorial that comes up. Answers how many rounds it took.
  int PlayUntil(const std::function<bool()>& done) {
    int actions = 0;
    while (!done() && actions < kMaxActions) {
      RunFor(kBeat / 2);
      if (!Settled()) continue;
      ++actions;
      if (TutorialUp()) {
        FollowTutorial();
      } else if (!PlayTheBoard() && !GoToTheBoard()) {
        RunFor(kBeat);
      }
    }
    return actions;
  }

  // In the restaurant with no tutorial up: the big green button.
  bool GoToTheBoard() {
    if (!CanTap("Play")) return false;
    Tap("Play");
    return true;
  }

  // One move of a player between tutorials: serve, else merge, else tap a generator.
  bool PlayTheBoard() {
    if (CanTap("Serve")) {
      Tap("Serve");
      return true;
    }
    const auto board = GamePlayController::Instance();
    if (!board || !board->isInit) return false;
    const std::map<std::string, int> wanted = Wanted();
    const bool hasRoom = std::ranges::any_of(board->ItemHolders, [](IHolder* cell) { return !ItemOn(cell); });
    std::map<std::string, int> plain;
    for (IHolder* cell : board->ItemHolders) {
      if (const IngameItemData* item = ItemOn(cell); item && item->ITEM_STATUS == ITEM_STATUS::NONE)
        ++plain[item->ID];
    }
    const auto isWanted = [&wanted](const std::string& id) { return wanted.contains(id); };
    // A merge takes two: what is left must still serve every order.
    const auto canSpare = [&](const std::string& id) {
      return !isWanted(id) || plain[id] - 2 >= wanted.at(id);
    };
    // The first pair that does not use up what an order is waiting for.
    std::map<std::string, IHolder*> firstOf;
    for (IHolder* cell : board->ItemHolders) {
      const IngameItemData* item = ItemOn(cell);
      if (!item || !item->CanMerge()) continue;
      const ItemDataBase* row = Data().GetItemDataBase(item->ID);
      if (!row || row->MergeID.empty() || row->MergeID == "0" || !canSpare(item->ID)) continue;
      if (!Data().GetItemDataBase(row->MergeID)) continue;
      auto [found, fresh] = firstOf.try_emplace(item->ID, cell);
      if (fresh) continue;
      IHolder* from = ItemOn(found->second)->CanMove() ? found->second : cell;
      IHolder* to = from == cell ? found->second : cell;
      if (!ItemOn(from)->CanMove()) continue;
      Drag(from->node().name, to->node().name);
      return true;
    }
    // The rewards that wait in the queue, which its hand points at.
    if (hasRoom && CanTap("Queue")) {
      Tap("Queue");
      return true;
    }
    // Boxes drop for free; generators cost energy, which a player keeps a little of. Of those, the one that
    // drops most of what is still missing.
    std::set<std::string> missingChains;
    for (const auto& [id, count] : wanted) {
      if (plain[id] < count) missingChains.insert(id.substr(0, id.find('_')));
    }
    for (const int kind : {kBoxKind, kGeneratorKind}) {
      if (!hasRoom || (kind == kGeneratorKind && Data().Energy() < kEnergyKept)) break;
      IHolder* best = nullptr;
      int bestScore = -1;
      for (IHolder* cell : board->ItemHolders) {
        const IngameItemData* item = ItemOn(cell);
        if (!item || item->ITEM_STATUS != ITEM_STATUS::NONE || item->CurrentItemCandrop <= 0) continue;
        const ItemDataBase* row = Data().GetItemDataBase(item->ID);
        if (!row || row->ItemType != kind) continue;
        const int score = static_cast<int>(std::ranges::count_if(row->DropItem, [&](const KeyValue& drop) {
          return missingChains.contains(drop.Key.substr(0, drop.Key.find('_')));
        }));
        if (score > bestScore) best = cell, bestScore = score;
      }
      if (!best) continue;
      // The first tap selects it, the next ones drop; a tutorial may come up in between.
      Tap(best->node().name);
      return true;
    }
    return false;
  }

  std::string Board() {
    std::string cells;
    const auto board = GamePlayController::Instance();
    if (!board) return cells;
    for (IHolder* cell : board->ItemHolders) {
      if (const IngameItemData* item = ItemOn(cell))
        cells += fmt::format("{}:{}/{} ", cell->node().name, item->ID, static_cast<int>(item->ITEM_STATUS));
    }
    return cells;
  }

  static constexpr int kLooks = 12;
  static constexpr double kLookSeconds = 0.1;

  int shots_ = 0;
  int tutorialTouches_ = 0;
  bool checksLayout_ = false;
  std::set<std::string> linesSeen_, faultsSeen_;
};

TEST_F(NewPlayerJourney, ReachesLevelFourLedByTheTutorialsAndReportsEveryFunnelStep) {
  Start();
  RunUntil(Settled);
  const int actions = PlayUntil([] { return Data().Level() >= kGoalLevel; });
  RunFor(3 * kBeat);
  Picture("level_4");
  EXPECT_EQ(Data().Level(), kGoalLevel) << "after " << actions << " rounds; energy " << Data().Energy()
                                        << ", gems " << Data().Gem() << "; board " << Board();
  // The orders of a level may be served in any order.
  EXPECT_THAT(FunnelSteps(), testing::UnorderedElementsAreArray(kFunnel));
  EXPECT_EQ(Time::Scale(), 1);
}

// Every step on the way, on a tall phone, a taller one, a tablet and a small phone.
class TutorialLayoutJourney : public NewPlayerJourney, public testing::WithParamInterface<Vec2> {};

TEST_P(TutorialLayoutJourney, EveryStepLeavesWhatItPointsAtInViewAndItsHandWhole) {
  options.device.screenSize = GetParam();
  checksLayout_ = true;
  Start();
  RunUntil(Settled);
  PlayUntil([] { return Data().Level() >= kGoalLevel; });
  EXPECT_EQ(Data().Level(), kGoalLevel);
  // Those that new players have met with a box over what they were looking for, or no line at all.
  for (const char* key : {"tut_order_info", "tut_order_info_close", "tut_storage_drag", "tut_home_new_look",
                          "tut_home_back_2", "tut_home_back_3", "tut_take_close"})
    EXPECT_TRUE(linesSeen_.contains(Loc(key))) << key;
}

INSTANTIATE_TEST_SUITE_P(OnScreens, TutorialLayoutJourney,
                         testing::Values(Vec2(1080, 1920), Vec2(1080, 2340), Vec2(1536, 2048),
                                         Vec2(720, 1280)),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           return fmt::format("{:.0f}x{:.0f}", info.param.x, info.param.y);
                         });

// Quitting just after any touch of a tutorial, and starting again, leaves the way to level 4 open.
class QuitJourney : public NewPlayerJourney, public testing::WithParamInterface<int> {};

TEST_P(QuitJourney, AndStartingAgainStillLeadsToLevelFour) {
  Start();
  RunUntil(Settled);
  PlayUntil([this] { return tutorialTouches_ >= GetParam() || Data().Level() >= kGoalLevel; });
  Restart();
  RunUntil(Settled);
  EXPECT_EQ(Time::Scale(), 1);
  PlayUntil([] { return Data().Level() >= kGoalLevel; });
  RunFor(kBeat);
  EXPECT_EQ(Data().Level(), kGoalLevel) << "board " << Board();
  EXPECT_EQ(Time::Scale(), 1);
}

// One or two touches of each tutorial on the way: the story, the first run's home steps, the first board,
// each level-up and way back, the storage, taking out, the order information and the queue.
INSTANTIATE_TEST_SUITE_P(AtTutorialTouches, QuitJourney,
                         testing::Values(1, 9, 11, 12, 14, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                         33, 34, 35, 36, 37, 38, 39, 40, 43, 45, 46, 47, 48));

}  // namespace
}  // namespace mg
