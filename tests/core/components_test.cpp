/*
 * Exercises the reusable components on a bare stage: pooling, self-removing effects, sound,
 * motion, screen fitting and small widgets. Each test builds its nodes under the scene, lets
 * frames or seconds pass, and then reads positions, activity or sounds. Many waits come in pairs
 * that bracket a moment, one ending just before it and one just after, so changing a duration
 * means moving both.
 */
#include "core/audio/audio_controller.h"
#include "core/motion/ambient_motion.h"
#include "core/motion/animator_behaviours.h"
#include "core/motion/curve_move.h"
#include "core/pool/self_disposing.h"
#include "core/screen_fit/safe_area.h"
#include "core/screen_fit/screen_fit.h"
#include "core/widgets/callback_when_close.h"
#include "core/widgets/delay_click_btn.h"
#include "core/widgets/in_game_notification.h"
#include "core/widgets/message_panel.h"
#include "core/widgets/scroll_snap_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/particles.h"
#include "engine/ui/canvas.h"
#include "tests/support/stage_test.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ComponentsTest : public StageTest {
 protected:
  // The device's size is read when the stage starts, hence the restart. It replaces the scene, so
  // nodes must be built after this call.
  void UseScreen(Vec2 size) {
    options.device.screenSize = size;
    Restart();
  }
};

TEST_F(ComponentsTest, ThePoolReusesCopiesAndSkipsDestroyedOnes) {
  auto& pool = scene().AddChild("Pool").Add<SmartPool>();
  const PoolTemplate item{"Item", [](Node& parent) -> Node& { return parent.AddChild(""); }};
  Node& first = pool.Spawn(item, scene());
  first.At(5, 5).scale = Vec2(2);
  pool.Despawn(first);
  // A copy handed back twice must be stored once. Otherwise the two spawns that follow would both
  // return this node, instead of the second making Item_01.
  pool.Despawn(first);
  EXPECT_EQ(&pool.Spawn(item, scene()), &first);
  // The copy went in at (5, 5) with scale 2 and comes out shown, at the origin and with scale 1.
  EXPECT_TRUE(first.IsShown() && first.position == Vec2(0) && first.scale == Vec2(1));
  EXPECT_EQ(pool.Spawn(item, scene()).name, "Item_01");

  pool.Despawn(first);
  // The copy is destroyed while it lies in the pool, so the pool must pass over it when it next
  // counts or hands out copies.
  first.Destroy();
  pool.resources.emplace("Board", item);
  pool.PreloadResource("Board", 2);
  scene().Add<PreloadSpawnTemplate>().item = item;
  RunFrames();
  EXPECT_EQ(pool.Container().ChildCount(), 2);
  EXPECT_EQ(pool.Spawn(item, {10, 20}).WorldPosition(), Vec2(10, 20));
}

TEST_F(ComponentsTest, EffectsPutThemselvesAway) {
  auto& pool = scene().AddChild("Pool").Add<SmartPool>();
  const ParticleStyle puff{.life = {1, 1}};
  const std::map<std::string, std::function<void(Node&)>> effects = {
      {"delay", [](Node& node) { node.Add<AutoDeActiveAfterDelay>().delay = 1; }},
      {"animation",
       [](Node& node) {
         node.Add<Animator>().AddState("Pop").Lasting(1);
         node.Add<AutoDespawnAfterFinishAnimation>().animationName = "Pop";
       }},
      {"particles",
       [&](Node& node) {
         // The particles sit on a child here. With isGotParrent set, the whole effect goes back to
         // the pool and not just the child.
         node.AddChild("Puff").Add<ParticleSystem>(puff).node().Add<AutoDespawnParticle>().isGotParrent =
             true;
       }},
      {"hides", [&](Node& node) { node.Add<ParticleSystem>(puff).node().Add<AutoDeactiveParticle>(); }}};
  for (const auto& [name, furnish] : effects) {
    Node& effect = pool.Spawn({name,
                               [&](Node& parent) -> Node& {
                                 Node& node = parent.AddChild("");
                                 furnish(node);
                                 return node;
                               }},
                              scene());
    // Each effect lasts 1 second, so it must still be active at 0.9 and inactive at 1.1.
    RunFor(0.9);
    EXPECT_TRUE(effect.IsActive()) << name;
    RunFor(0.2);
    EXPECT_FALSE(effect.IsActive()) << name;
    // Three of the effects return to the pool's container; "hides" is only switched off and stays
    // where it was spawned.
    EXPECT_EQ(effect.IsInside(pool.Container()), name != "hides") << name;
  }
}

TEST_F(ComponentsTest, SoundFollowsItsSettingsAcrossRestarts) {
  Ref<AudioController> audio = BuildAudioController(scene());
  RunFrames();
  audio->PlaySoundGamePlay("sfx_merge_03");
  // An unknown name plays nothing and breaks nothing: the list below holds just the two real
  // sounds.
  audio->PlaySoundGamePlay("no such sound");
  audio->PlayMusic("music_cafe", true);
  EXPECT_THAT(TakeSounds(), ElementsAre("music_cafe", "sfx_merge_03"));

  // Music is switched on again half a second after being switched off. Two seconds later it must
  // be playing at its volume of 0.5, so the earlier switch-off may not stop it late.
  audio->SetMusic(false);
  RunFor(0.5);
  audio->SetMusic(true);
  RunFor(2);
  EXPECT_TRUE(audio->musicSource->IsPlaying());
  EXPECT_FLOAT_EQ(audio->musicSource->Volume(), 0.5f);
  audio->SetMusic(false);
  audio->SetSFX(false);
  RunFor(1.1);
  EXPECT_FALSE(audio->musicSource->IsPlaying());

  // Both settings were left off, and they must hold after the restart: the new controller stays
  // silent even when a button is tapped.
  Restart();
  BuildAudioController(scene());
  theme::TextButton(scene(), "Go", "Go");
  RunFrames();
  Tap("Go");
  EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(ComponentsTest, AFlightArrivesCallsBackOnceAndGoes) {
  const Ref<CurveMove> flight = scene().AddChild("Coin").Add<CurveMove>();
  std::vector<Vec2> arrivals;
  flight->animationCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
  // The first point is where the flight lands, as the recorded arrival shows. The callback reads
  // the node's position, so it has to run before the node goes.
  flight->SetUpData(
      {100, 100}, {100, 900}, 0.8f, 0.3f, [&] { arrivals.push_back(flight->node().WorldPosition()); }, false);
  float widest = 0;
  RunUntil(
      [&] {
        // The reference turns false once the flight is gone, so it is tested before each read.
        // Both end points have x = 100; the curve's peak of 1 halfway carries the flight sideways
        // to about 200.
        if (flight) widest = std::max(widest, flight->node().WorldPosition().x);
        return !flight;
      },
      1.1);
  EXPECT_THAT(arrivals, ElementsAre(Vec2(100, 100)));
  EXPECT_NEAR(widest, 200, 3);
}

TEST_F(ComponentsTest, AnimatorsRestWhenTaggedOrOffScreen) {
  auto& tagged = scene().AddChild("Tagged").Add<Animator>();
  tagged.AddState("RandomDelay").With(std::make_unique<RandomDelayAnimatorState>());
  tagged.AddState("Appear").Tagged("Disable").With(std::make_unique<AutoDisableAnimator>());
  // The second layer is busy for 1 second. At 0.5 seconds the first layer already rests in a
  // tagged state, yet the animator stays on until Done, tagged too, is reached.
  tagged.AddState("Busy", 1).Then("Done").Lasting(1);
  tagged.AddState("Done", 1).Tagged("Disable");
  auto& far = scene().AddChild("Far").At(5000, 0).Sized(10, 10).Add<Animator>();
  far.node().Add<MeshVisibleHandle>();
  RunFor(0.5);
  EXPECT_TRUE(tagged.IsPlaying("Appear") && tagged.IsEnabled());
  EXPECT_FALSE(far.IsEnabled());
  // Coming back on screen switches the animator on again, so being off screen is not a lasting
  // stop.
  far.node().At(0, 0);
  RunFor(1);
  EXPECT_FALSE(tagged.IsEnabled());
  EXPECT_TRUE(far.IsEnabled());
}

TEST_F(ComponentsTest, TheSafeAreaAvoidsNotchesAndTrimsTallScreens) {
  struct Case {
    Vec2 screen;
    Insets insets;
    bool movesBottom;
    float top, bottom;
  };
  // Without insets the tall screen loses 105 at both ends, 2340 - 105 = 2235 being the bottom. A
  // top inset of 80 replaces the 105 rather than adding to it, and the squarer screen is not
  // trimmed.
  for (const Case& c :
       {Case{{1080, 2340}, {}, true, 105, 2235}, Case{{1080, 2340}, {.bottom = 60}, false, 105, 2340},
        Case{{1080, 2340}, {.top = 80}, true, 80, 2340}, Case{{1440, 1920}, {}, true, 0, 1920}}) {
    options.device.safeInsets = c.insets;
    UseScreen(c.screen);
    Node& area = scene().AddChild("Area").Fill();
    area.Add<SafeArea>().shouldMoveBottom = c.movesBottom;
    RunFrames();
    EXPECT_NEAR(area.WorldRect().min.y, c.top, 0.01);
    EXPECT_NEAR(area.WorldRect().max.y, c.bottom, 0.01);
  }
}

TEST_F(ComponentsTest, ScreenFitComponentsFollowATablet) {
  UseScreen({1536, 2048});
  const auto canvas = [&]() -> Node& { return scene().AddChild("Canvas").Add<CanvasScaler>().node(); };
  Node& byHeight = canvas().Add<ForceCanvasRatio>().node();
  Node& byWidth = canvas().Add<CanvasDynamicAdjust>().node();
  Node& box = scene().AddChild("Box").At(9, 9).Sized(100, 100);
  box.Add<ResizeUI>();
  box.Add<AutoFitImage>();
  auto& sizes = box.Add<AutoSizeObjects>();
  // The empty entry must be passed over without harm to the box beside it.
  sizes.ListObjects = {box, nullptr};
  // The screen's ratio is 2048 / 1536 = 1.33, which selects "1.3" and so scale 0.8. The entries
  // are out of order on purpose of the check: the choice may not depend on their order.
  sizes.SizeAlongRaito = {{"1.7", "1"}, {"1.3", "0.8"}, {"1.4", "0.9"}};
  scene().Add<ResolutionLimiter>();
  RunFrames();
  EXPECT_NEAR(byHeight.Size().y, 1950, 0.01);
  EXPECT_NEAR(byWidth.Size().x, 1080, 0.01);
  EXPECT_EQ(box.size, Vec2(100, 225));
  EXPECT_EQ(box.scale, Vec2(0.8f));
  EXPECT_EQ(box.position, Vec2(0.5f, 0));
  // The width is held to 1080 and the shape kept: 1080 * 2048 / 1536 = 1440.
  EXPECT_EQ(host().Device().requestedResolution, Vec2(1080, 1440));
}

TEST_F(ComponentsTest, AToastClosesByItsFirstShowUnlessItWasAlreadyClosing) {
  auto& toast = BuildInGameNotification(scene());
  toast.OnShow("one");
  RunFor(1);
  toast.OnShow("two");
  RunFor(1.6);
  // At 2.6 seconds the toast is already closing, so "three" opens it anew, and it lasts between
  // 2.7 and 2.9 seconds more. Had "two" restarted the wait at 1 second, "three" would not have
  // found it closing.
  toast.OnShow("three");
  RunFor(2.7);
  EXPECT_THAT(Texts(), ElementsAre("three"));
  RunFor(0.2);
  EXPECT_FALSE(toast.node().IsActive());
}

TEST_F(ComponentsTest, AMessageTellsOfItsClosingOnceItsButtonWakes) {
  int closings = 0;
  MessagePanel::Spawn("Hello").node().Add<CallbackWhenClose>().SetActionAfterClose([&] { ++closings; });
  Find("Ok").Add<DelayClickBtn>().delay = 1.7f;
  RunFor(0.5);
  // A tap at a position is sent whether or not the button is ready. With delay at 1.7 the tap at
  // 0.5 seconds does nothing, while the one at 1.1 seconds closes the message.
  Tap(Find("Ok").WorldPosition());
  EXPECT_EQ(closings, 0);
  RunFor(0.6);
  Tap("Ok");
  EXPECT_EQ(closings, 1);
}

TEST_F(ComponentsTest, AListGlidesToAnEntryUntilAFingerStopsIt) {
  Node& list = theme::ScrollRow(scene(), 0);
  for (int i = 0; i < 10; ++i) list.AddChild(std::to_string(i)).Sized(400, 400);
  auto& snap = scene().Add<ScrollSnapController>();
  snap.panel = snap.content = list;
  RunFrames();
  snap.MoveToObject("4");
  RunFor(3);
  EXPECT_NEAR(list.position.x, -1350, 20);
  snap.MoveToObject("0");
  // The drag begins before the glide back to "0" has moved the list, so the list must stay at
  // entry "4".
  snap.StarDrag();
  RunFor(1);
  EXPECT_NEAR(list.position.x, -1350, 20);
}

}  // namespace
}  // namespace mg
