// The launch screen, the loading overlay and the reset scene.
#include "core/motion/ambient_motion.h"
#include "core/scenes/auto_load_scene.h"
#include "core/scenes/loading_scene_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/draw/particles.h"
#include "ui/settings/version_text.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

void AddCloud(Node& sky, Vec2 position, float scale, float driftSeconds) {
  Node& cloud = theme::Picture(sky, "launch_cloud").node().At(position);
  cloud.scale = Vec2(scale);
  auto& animator = cloud.Add<Animator>();
  // The last key equals the first, so the loop shows no jump. driftSeconds is the time for one
  // way: a cloud given 7 is back after 14 seconds.
  animator.realTime = true;
  animator.AddState("Idle").Loop().Key(cloud, Track::X,
                                       {{0, -40}, {driftSeconds, 40}, {2 * driftSeconds, -40}});
}

// The café from the street, with the game's name on its sign.
Node& BuildCafeFront(Node& parent) {
  constexpr float kCafeY = -70, kGroundTop = kCafeY + 210;
  Node& front = parent.AddChild("CafeFront").Fill();
  // Takes the touches, so that nothing behind the picture can be pressed.
  front.hittable = true;
  front.Add<Image>("launch_sky", Image::Fit::Stretch);
  AddCloud(front, {-330, -760}, 1, 7);
  AddCloud(front, {350, -600}, 0.8f, 9);
  AddCloud(front, {120, -900}, 0.55f, 6);

  Node& ground = front.AddChild("Ground").Fill({.top = kGroundTop});
  // Moves the anchor of the top edge to the middle of the screen. kGroundTop, -70 + 210 = 140,
  // then counts from there as the café's position does, and the two stay together at every screen
  // height.
  ground.anchorMin.y = 0.5f;
  ground.Add<Image>("launch_ground", Image::Fit::Stretch);

  Node& cafe = theme::Picture(front, "launch_cafe").node().At(0, kCafeY);
  theme::Write(cafe, "Marigold", theme::kTitle.Sized(84), {390, 110})
      .node()
      .Anchor(anchor::kTopLeft)
      .At(500, 256);
  front.AddChild("Petals").At(0, -500).Add<ParticleSystem>(
      ParticleStyle{.sprites = {"fx_petal"},
                    .colors = {theme::kGold, theme::kPink},
                    .burst = 8,
                    .rate = 4,
                    .duration = -1,
                    .area = {1300, 900},
                    .life = {3, 5},
                    .speed = {70, 150},
                    .direction = {125, 165},
                    .size = {26, 40},
                    .endScale = 1,
                    .drag = 0,
                    .realTime = true});
  return front;
}

}  // namespace

SceneController& BuildSceneController(Node& parent) {
  constexpr Vec2 kBarSize{720, 48};
  auto& controller = parent.AddChild("SceneController").Fill().Add<SceneController>();
  Node& screen = BuildCafeFront(controller.node()).SetSorting(layer::kLoading);
  controller.loadCanvas = screen;

  Image& bar = theme::ProgressBar(screen, kBarSize, "bar_fill_pink");
  // The image stays completely filled, because SceneController shows progress by the width of the
  // node instead.
  bar.fillAmount = 1;
  Node& track = bar.node().Parent()->Anchor(anchor::kBottom).At(0, -170);
  // Anchored and pivoted at its left end, the bar grows to the right only. The flower below hangs
  // on its right end and so travels with the progress.
  controller.progressBar = bar.node().Anchor(anchor::kLeft).Pivot(anchor::kLeft).Sized(kBarSize);
  Node& flower = theme::Picture(bar.node(), "marigold", {96, 96}).node().Anchor(anchor::kRight).At(-10, 0);
  flower.Add<Rotate>();
  theme::Write(track, Key("txt_warming_ovens"), theme::kOutlined.Sized(44), {900, 60}).node().At(0, -90);
  theme::Write(screen, {}, theme::kOutlined.Sized(28))
      .node()
      .Anchor(anchor::kBottom)
      .At(0, -50)
      .Add<VersionText>();
  return controller;
}

void BuildLoadingScene(Node& scene) {
  constexpr float kFade = LoadingSceneController::kFadeSeconds, kHem = 210, kRaised = -2900;
  // One layer above the launch screen, so the blind covers that too.
  auto& controller = scene.SetSorting(layer::kLoading + 1).Add<LoadingSceneController>();
  scene.hittable = true;

  Node& blind = scene.AddChild("Blind").Fill();
  // The offset 2 - 210 = -208 hangs the hem below the blind's lower edge, except for 2 units of
  // overlap that keep a gap from showing between hem and cloth.
  blind.AddChild("Hem").Bottom(kHem, 2 - kHem).Add<Image>("awning", Image::Fit::Tile);
  blind.AddChild("Cloth").Fill().Add<Image>("wallpaper", Image::Fit::Tile);
  theme::Write(blind, "Marigold", theme::kTitle.Sized(104)).node().At(0, 170);
  Node& flower = theme::Picture(blind, "marigold", {300, 300}).node().At(0, -80);
  controller.loadingAnimation = flower;
  auto& spin = flower.Add<Animator>();
  // Real time keeps the flower turning, and the blind below moving, while game time stands still.
  spin.realTime = true;
  spin.AddState("Idle").Loop().Key(flower, Track::Rotation, {{0, 0}, {3, 360, Ease::Linear}});

  auto& animator = blind.Add<Animator>();
  animator.realTime = true;
  // The blind is down after 0.9 * 0.4 = 0.36 seconds, slightly before the kFadeSeconds that
  // SceneController waits.
  animator.AddState("Close")
      .OnTrigger("CloseLoading")
      .Key(blind, Track::Y, {{0, kRaised}, {kFade * 0.9f, 0, Ease::Out}});
  // Takes exactly the time that FadeOut returns, so whoever waits for it may destroy the overlay
  // afterwards. kRaised has to exceed the height of the canvas plus the hanging hem: 2900 is
  // enough up to 2900 - 208 = 2692 units.
  animator.AddState("Open")
      .OnTrigger("OpenLoading")
      .Key(blind, Track::Y, {{0, 0}, {kFade, kRaised, Ease::In}});
  controller.aniLoading = animator;
}

// Shows the same street as the launch screen, which SceneController puts up when this scene is
// left, so the background does not change at that moment.
void BuildResetScene(Node& scene) {
  BuildCafeFront(scene);
  scene.Add<AutoLoadScene>().sceneName = scene::kDecoration;
}

}  // namespace mg
