/*
 * Sends the driver text commands, as a script would, and checks both the JSON answers and what
 * happened in the scene. Buttons that count their clicks show where a tap landed, and small
 * components added to the scene record pauses or stand in for other nodes.
 */
#include <nlohmann/json.hpp>

#include "engine/host/prefs.h"
#include "engine/input/stand_in.h"
#include "engine/text/label.h"
#include "tests/support/stage_test.h"
#include "tools/drive/commands.h"

namespace mg {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

struct Clicks : Component, IClickHandler {
  void OnPointerClick(const PointerEvent&) override { ++count; }
  int count = 0;
};

class DriverTest : public StageTest {
 protected:
  // Parsing throws on anything but valid JSON, so each call also checks the form of the answer.
  json Ask(const std::string& line) { return json::parse(RunCommand(driver(), line)); }
  std::string ErrorOf(const std::string& line) { return Ask(line).value("error", ""); }
  static Clicks& AddButton(Node& parent, std::string name, Vec2 position = Vec2(0)) {
    return parent.AddChild(std::move(name)).At(position).Sized(200, 100).Add<Clicks>();
  }
};

TEST_F(DriverTest, TapsByNameOnlyWhatAFingerCouldReach) {
  Clicks& buy = AddButton(scene(), "Buy");
  // Covers the middle of the button, where a tap would go first, and leaves a strip of (200 - 120)
  // / 2 = 40 free on either side.
  Node& cover = scene().AddChild("Cover").Sized(120, 200);
  cover.hittable = true;
  Tap("Buy");
  EXPECT_EQ(buy.count, 1);

  // Now no part of the button is free, and the error has to name what lies in the way.
  cover.Fill();
  EXPECT_THAT(ErrorOf("tap Buy"), HasSubstr("Test/Cover"));
  EXPECT_THAT(ErrorOf("tap Sell"), HasSubstr("nothing named Sell"));

  // Three nodes are now named Buy. The plain name finds the first that can be reached, and a path
  // may leave out levels: Row is not mentioned below.
  Clicks& first = AddButton(cover.AddChild("First"), "Buy", {0, -300});
  Clicks& second = AddButton(cover.AddChild("Second").AddChild("Row"), "Buy", {0, 300});
  Tap("Buy");
  Tap("Cover/Second/Buy");
  EXPECT_THAT((std::array{buy.count, first.count, second.count}), ElementsAre(1, 1, 1));
}

TEST_F(DriverTest, ACellIsReachedThroughTheItemOnIt) {
  struct Item : Clicks, IStandIn {
    const Node* StandsInFor() const override { return cell; }
    Ref<Node> cell;
  };
  Node& cell = AddButton(scene(), "3_4").node();
  // Larger than the cell on every side, so no tap can reach the cell itself. The tap is allowed
  // once the item says that it stands in for the cell, and the click goes to the item.
  Item& item = scene().AddChild("Item").Sized(220, 120).Add<Item>();
  EXPECT_FALSE(CanTap("3_4"));
  item.cell = cell;
  Tap("3_4");
  EXPECT_EQ(item.count, 1);
}

TEST_F(DriverTest, DescribesTheScreenInItsOwnPixels) {
  options.device.screenSize = {540, 960};
  Restart();
  Clicks& play = AddButton(scene(), "Play");
  play.node().Add<Label>("<color=#ff0000>Go</color> on");
  AddButton(scene(), "Outside", {2000, 0}).node().Add<Label>("Outside");
  AddButton(scene(), "Hidden", {0, 300}).node().SetActive(false).Add<Label>("Hidden");
  // The screen has half the scene's resolution, so the 200 by 100 button becomes 100 by 50 around
  // the centre (270, 480), with its corner at (220, 455). Nodes off the screen or inactive are
  // left out, and labels lose their colour tags.
  EXPECT_EQ(Ask("ui"), json::parse(R"({"ok":true,"scene":"Test","timeScale":1,"texts":["Go on"],"targets":
      [{"name":"Play","x":220,"y":455,"w":100,"h":50,"tapX":270,"tapY":480}]})"));
  Ask("tap 225 460");
  // Five pixels left of the button's edge at 220, so this tap must not count.
  Ask("tap 215 460");
  EXPECT_EQ(play.count, 1);
}

TEST_F(DriverTest, AwayPausesSavesAndMovesOnlyTheWallClock) {
  struct Watcher : Component {
    void OnApplicationPause(bool paused) override {
      Prefs::SetString(paused ? "left" : "returned", Host::Current().Clock().Now().Format("%H:%M:%S"));
    }
  };
  scene().Add<Watcher>();
  Ask("wait 2");
  Ask("away 3600");
  // Read from the stored file, not through Prefs: what a component writes while pausing must reach
  // the disk. An hour passes on the clock, while game time stays at the two seconds waited.
  EXPECT_THAT(host().Data().Read("prefs.json").value_or(""), HasSubstr("10:00:02"));
  EXPECT_EQ(Prefs::GetString("returned"), "11:00:02");
  EXPECT_NEAR(Time::Now(), 2, 0.1);
}

TEST_F(DriverTest, AMalformedCommandIsAnsweredAndDoesNothing) {
  // The last line is not valid UTF-8 and holds a quote, yet the answer that speaks of it must be
  // valid JSON.
  for (const char* line :
       {"wait", "wait -1", "wait nan", "wait 1e30", "wait 1s", "wait 1 2", "tap", "tap 1 y", "drag 1 2 3",
        "down 1 2 99", "key escape", "play", "play 0", "play 2 3", "\xff\""}) {
    EXPECT_EQ(Ask(line)["ok"], false) << line;
  }
  // Not one frame has run, so even commands that begin well, such as "wait 1 2", were refused
  // before they started.
  EXPECT_EQ(Time::Frame(), 0u);
}

}  // namespace
}  // namespace mg
