// The tutorials of the restaurant's task list and task detail, each placed by its own trigger and followed by
// touch: what it points at, what the touch does, and that a touch beside it changes nothing and leaves
// nothing paused or covered once it is over.
#include <cstdlib>
#include <filesystem>

#include "core/data/data_controller.h"
#include "core/records/game_data.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/tasks/task_detail_panel.h"
#include "monetization/shop/daily_offer_element.h"
#include "tests/support/game_test.h"
#include "ui/home/main_menu_state.h"
#include "ui/tutorial/tutorial_states.h"

namespace mg {
namespace {

constexpr double kBeat = 1.2;
constexpr Vec2 kBeside{540, 170};
constexpr int kMostTouches = 12;
constexpr int kNoMilestone = 100;

bool Loaded(const char* scene) {
  const auto scenes = SceneController::Instance();
  return scenes && scenes->currentScene == scene && !scenes->isLoading;
}

Node* Tutorial(std::string_view name) { return Stage::Current().ActiveScene().Find(name); }

// A host of its own gives the items of the save their ids, before the game starts.
class DraftingSave : public GameTest {
 protected:
  std::optional<Host> drafting_{std::in_place, [this] {
                                  HostOptions drafting = options;
                                  drafting.seed = ~drafting.seed.value_or(0);
                                  return drafting;
                                }()};
};

class TaskTutorialTest : public DraftingSave {
 protected:
  TaskTutorialTest()
      : save({{currency_id::kGold, 100}, {currency_id::kGems, 100}, {currency_id::kEnergy, 80}}) {
    save.Tutorials = {"10000000", "3_1_3", "11100000"};
    save.IIDOnBoard.push_back(NewItem("1_2_4", Point(0)));
    save.Day = kNoMilestone;
  }

  void OpenHome() {
    drafting_.reset();
    Start(save);
    RunUntil([] { return Loaded(scene::kDecoration); });
    RunFor(kBeat);
    // From level 6 the first arrival of a run may open the shop.
    if (CanTap("Shop/Close")) {
      Tap("Shop/Close");
      RunFor(kBeat);
    }
  }

  // Follows the tutorial of that name until it has gone, touching beside its target first each time.
  // Answers what its steps pointed at, in order.
  std::vector<std::string> Follow(std::string_view name) {
    std::vector<std::string> pointedAt;
    for (int touch = 0; touch < kMostTouches && Tutorial(name); ++touch) {
      RunFor(kBeat);
      if (!Tutorial(name)) break;
      Picture();
      if (CanTap("Continue")) {
        Tap("Continue");
        pointedAt.emplace_back("Continue");
        continue;
      }
      if (!CanTap("TapHere")) continue;
      const Rect target = Find("TapHere").WorldRect();
      if (!target.Contains(kBeside)) {
        Tap(kBeside);
        RunFor(kBeat / 4);
        EXPECT_TRUE(CanTap("TapHere")) << "a touch beside the target leaves the step as it was";
      }
      pointedAt.push_back(Under(target));
      Tap("TapHere");
    }
    RunFor(kBeat);
    return pointedAt;
  }

  // The name of the button under the frame of a step: the largest one that fits in it.
  static std::string Under(const Rect& frame) {
    std::string name;
    float largest = 0;
    for (Button* button : FindObjects<Button>()) {
      const Node& node = button->node();
      const Rect rect = node.WorldRect();
      const float area = rect.Size().x * rect.Size().y;
      if (!node.IsShown() || node.name == "TapHere" || !frame.Contains(rect.Centre())) continue;
      if (area > frame.Size().x * frame.Size().y * 1.1f || area <= largest) continue;
      largest = area;
      name = node.name;
    }
    return name;
  }

  // With MG_JOURNEY_SHOTS set to a folder, a picture of every step.
  void Picture() {
    const char* folderName = std::getenv("MG_JOURNEY_SHOTS");
    if (!folderName) return;
    std::filesystem::create_directories(folderName);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->name()) + "_" + std::to_string(++shots_);
    std::ranges::replace(name, '/', '_');
    Shot(fmt::format("{}/{}.png", folderName, name));
  }
  int shots_ = 0;

  void ExpectFreeToGoOn() {
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsShown("Shade"));
  }

  GameData save;
};

TEST_F(TaskTutorialTest, TheFirstTasksDetailLeadsToTheBoard) {
  save.Level = 1;
  OpenHome();
  DecorationDataController::Instance()->ShowTaskDetail(*Data().GetGameTaskData("0_1_1"));
  RunUntil([] { return Tutorial("TutorialFirstTask") != nullptr; });
  EXPECT_TRUE(Data().IsDoneTutorial("0_1_1_1")) << "recorded as it is placed";
  EXPECT_EQ(Follow("TutorialFirstTask"), std::vector<std::string>{"Start"});
  RunUntil([] { return Loaded(scene::kMerge); });
  ExpectFreeToGoOn();
}

TEST_F(TaskTutorialTest, TheFirstChoreIsFinishedAndClaimedFromTheTaskList) {
  save.Level = 4;
  OpenHome();
  ASSERT_TRUE(Data().IsCompleteTask("1_4_1"));
  MainMenuState::Instance()->OnClickTaskBtn();
  RunUntil([] { return Tutorial("TutorialFirstChore") != nullptr; });
  EXPECT_EQ(Follow("TutorialFirstChore"), (std::vector<std::string>{"Finish", "Claim"}));
  RunFor(2 * kBeat);
  EXPECT_TRUE(Data().IsDoneTask("1_4_1"));
  EXPECT_FALSE(IsShown("TaskDetail"));
  ExpectFreeToGoOn();
}

// Each claim that places a tutorial: the task, what its tutorial points at, and its sign that it was done.
struct ClaimCase {
  const char* task;
  int level;
  const char* itemNeeded;
  const char* tutorial;
  std::vector<std::string> pointedAt;
};

class ClaimTutorialTest : public TaskTutorialTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTutorialTest, FollowsTheClaimAndEndsFreeToGoOn) {
  const ClaimCase& claim = GetParam();
  save.Level = claim.level;
  save.CurrentTasks = {claim.task};
  save.IIDOnBoard.push_back(NewItem(claim.itemNeeded, Point(1)));
  OpenHome();
  ASSERT_TRUE(Data().IsCompleteTask(claim.task));
  DecorationDataController::Instance()->ShowTaskDetail(*Data().GetGameTaskData(claim.task));
  WaitFor("Claim");
  Tap("Claim");
  RunUntil([&claim] { return Tutorial(claim.tutorial) != nullptr; });
  EXPECT_EQ(Follow(claim.tutorial), claim.pointedAt);
  if (std::string(claim.tutorial) == "TutorialFreeSupply") {
    EXPECT_FALSE(DailyOfferElement::IsOfferActive("Get_Free")) << "today's gift is taken";
    if (CanTap("Shop/Close")) Tap("Shop/Close");
    RunFor(kBeat);
  }
  ExpectFreeToGoOn();
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, ClaimTutorialTest,
    testing::Values(ClaimCase{"0_2_1", 2, "2_1_3", "TutorialDecorate", {"Decorate", "Continue"}},
                    ClaimCase{"0_1_9", 5, "3_1_4", "TutorialFreeSupply", {"ItemsShop", "Claim"}},
                    ClaimCase{"0_1_13", 7, "8_1_3", "TutorialCharacter", {"Continue", "Continue"}}),
    [](const auto& info) { return std::string(info.param.tutorial); });

}  // namespace
}  // namespace mg
