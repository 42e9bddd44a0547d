/*
 * Drives the scene controller through whole switches and compares the list of arrivals with the
 * one expected. The fixture registers the scenes, puts the message manager, the recorder and the
 * controller on the persistent node, and finishes one switch to Decoration before a test body
 * runs. That is why each expected list starts with "Decoration". A request that is dropped,
 * abandoned or failed shows up as a name absent from the list.
 */
#include "core/scenes/scene_controller.h"

#include "core/bus/message_manager.h"
#include "core/scenes/auto_load_scene.h"
#include "core/scenes/loading_scene_controller.h"
#include "engine/host/prefs.h"
#include "tests/support/stage_test.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes which scenes are loaded at the end of each switch.
class Arrivals : public Component, public IMessageHandle {
 public:
  std::vector<std::string> scenes;

  // Joins the names of the root's children other than the persistent node, so a plain "Merge"
  // means that it was the one scene left. Had the old scene stayed, the entry would hold both
  // names run together.
  void Handle(const Message&) override {
    std::string& loaded = scenes.emplace_back();
    for (Node* child : Stage::Current().Root().Children()) {
      if (child != &Stage::Current().Persistent()) loaded += child->name;
    }
  }
};

class SceneControllerTest : public StageTest {
 protected:
  SceneControllerTest() {
    for (const char* name : {scene::kDecoration, scene::kMerge}) stage().RegisterScene(name, [](Node&) {});
    stage().RegisterScene(scene::kLoading, BuildLoadingScene);
    stage().RegisterScene(scene::kReset, BuildResetScene);
    stage().Persistent().Add<MessageManager>();
    arrivals = stage().Persistent().Add<Arrivals>();
    // The message manager was added two lines earlier, ahead of this subscription, and the
    // subscription comes before the first switch, so that switch is recorded too.
    Subscribe(*arrivals, {Msg::OnLoadingCompleted});
    scenes = BuildSceneController(stage().Persistent());
    RunFrames();
    scenes->LoadScene(scene::kDecoration, false, true);
    RunFor(2);
  }

  Ref<SceneController> scenes;
  Ref<Arrivals> arrivals;
};

TEST_F(SceneControllerTest, SwitchesGoOnWhilePlayIsPausedAndDropRequestsMeanwhile) {
  EXPECT_EQ(Prefs::GetInt("FirstOpenGame"), 1);
  Time::SetScale(0);
  scenes->LoadScene(scene::kMerge, true, true);
  RunFrames();
  // Asked for while the switch to Merge is still under way, so Reset must not turn up among the
  // arrivals, not even later.
  scenes->LoadScene(scene::kReset, true, false);
  EXPECT_EQ(stage().HitTest({5, 1900})->name, scene::kLoading);
  RunFor(3);
  EXPECT_THAT(arrivals->scenes, ElementsAre("Decoration", "Merge"));
  EXPECT_EQ(ActiveScene().name, scenes->currentScene);
}

TEST_F(SceneControllerTest, AForcedResetAbandonsASwitchAndMovesOnByItself) {
  scenes->LoadScene(scene::kMerge, true, true);
  RunFor(0.5);
  // Half a second in, Merge has not arrived and now never does. Reset is left for Decoration
  // without another call from here.
  scenes->ForceLoadScene(scene::kReset, true, false);
  RunFor(5);
  EXPECT_THAT(arrivals->scenes, ElementsAre("Decoration", "Reset", "Decoration"));
}

TEST_F(SceneControllerTest, AFailedLoadFreesTheController) {
  stage().RegisterScene("Broken", [](Node&) { throw std::runtime_error("no good"); });
  scenes->LoadScene("Nowhere", true, true);
  // This request leaves no arrival, yet it does not hold up the one for Broken, whose error is
  // expected below.
  scenes->LoadScene(scene::kReset, false, false);
  scenes->LoadScene("Broken", true, true);
  RunFor(2);
  scenes->LoadScene(scene::kMerge, true, true);
  RunFor(2);
  EXPECT_THAT(arrivals->scenes, ElementsAre("Decoration", "Merge"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("no good")));
}

}  // namespace
}  // namespace mg
