/*
 * Owns the scene tree and drives it one frame at a time. Step advances the clocks, runs the update
 * phases, routines and tweens, then frees what was doomed and arranges the rest. Settle runs
 * between these steps to wake and start new components before the next step meets them. The root's
 * first child is the persistent node and scenes follow it; the walks over scenes count on that
 * order. Time and the nodes' queues are reached through Stage::Current, which throws when there is
 * no stage.
 */
#include "engine/scene/stage.h"

#include <ranges>

#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/scheduler.h"
#include "engine/text/glyph_cache.h"
#include "engine/tween/tweener.h"

namespace mg {
namespace {

// A stall longer than this does not make the game jump.
constexpr double kLongestFrame = 1.0 / 3;

Stage* current = nullptr;

}  // namespace

double Time::Now() { return Stage::Current().clock_.now; }
double Time::RealNow() { return Stage::Current().clock_.realNow; }
float Time::Delta() { return Stage::Current().clock_.delta; }
float Time::RealDelta() { return Stage::Current().clock_.realDelta; }
uint64_t Time::Frame() { return Stage::Current().clock_.frame; }
float Time::Scale() { return Stage::Current().clock_.scale; }
void Time::SetScale(float scale) { Stage::Current().clock_.scale = std::max(scale, 0.f); }

Stage::Stage(Vec2 screenPixels)
    : scheduler_(std::make_unique<Scheduler>()),
      tweener_(std::make_unique<Tweener>()),
      input_(std::make_unique<Input>()),
      drawOrder_(std::make_unique<DrawOrder>()),
      root_(std::make_unique<Node>("Root")),
      persistent_(&root_->AddChild("Persistent").Fill()) {
  if (current) throw std::logic_error("only one stage may exist at a time");
  current = this;
  root_->pivot = anchor::kTopLeft;
  SetScreenSize(screenPixels);
}

Stage::~Stage() {
  // Scenes go first: they may still use the long-lived objects as they end.
  for (Node* scene : root_->Children()) {
    if (scene != persistent_) scene->Destroy();
  }
  DestroyDoomed();
  persistent_->DestroyChildren();
  DestroyDoomed();
  Broadcast([](Component& component) { component.Finish(); });
  scheduler_->FreeEnded();
  root_.reset();
  // Comes last, because what is freed above may still call Stage::Current.
  current = nullptr;
}

Stage& Stage::Current() {
  if (!current) throw std::logic_error("no stage is running");
  return *current;
}

void Stage::RegisterScene(std::string name, std::function<void(Node&)> build) {
  sceneBuilders_[std::move(name)] = std::move(build);
}

Node* Stage::LoadScene(const std::string& name, bool makeActive) {
  const auto builder = sceneBuilders_.find(name);
  if (builder == sceneBuilders_.end()) {
    log::Error("There is no scene \"{}\"", name);
    return nullptr;
  }
  Node& scene = root_->AddChild(name).Fill();
  if (makeActive) activeScene_ = scene;
  try {
    builder->second(scene);
  } catch (...) {
    log::Exception(name.c_str());
    scene.SetActive(false).Destroy();
    return nullptr;
  }
  // Layouts run before the components wake, so that their first callbacks can read positions.
  scene.Arrange();
  scene.Wake();
  return &scene;
}

void Stage::UnloadScene(std::string_view name) {
  if (Node* scene = FindScene(name)) scene->Destroy();
}

Node* Stage::FindScene(std::string_view name) const {
  for (const auto& scene : root_->children_ | std::views::drop(1)) {
    if (!scene->doomed_ && scene->name == name) return scene.get();
  }
  return nullptr;
}

Node& Stage::ActiveScene() const {
  if (activeScene_) return *activeScene_;
  return root_->ChildCount() > 1 ? root_->Child(1) : *persistent_;
}

void Stage::Step(double realSeconds) {
  Settle();
  // The cap applies to the deltas and to game time, but not to realNow: at scale 1 a stall of 2
  // seconds adds 2 to realNow and a third to now.
  const double seconds = std::min(realSeconds, kLongestFrame);
  ++clock_.frame;
  clock_.realNow += realSeconds;
  clock_.realDelta = static_cast<float>(seconds);
  clock_.now += seconds * clock_.scale;
  clock_.delta = static_cast<float>(seconds * clock_.scale);

  log::Guarded("Services", [] { Host::Current().Pump(); });
  Settle();
  // Counts down to the next fixed step. With a quarter of a step left, a frame 2.5 steps long
  // takes it to -2.25, so three steps run and 0.75 of a step is left. At a time scale of 0 the
  // countdown stands still.
  for (clock_.untilFixedStep -= clock_.delta; clock_.untilFixedStep < 0;
       clock_.untilFixedStep += Time::kFixedDelta) {
    RunPhase(fixedUpdating_, Component::kFixedUpdate, &Component::FixedUpdate);
  }
  RunPhase(updating_, Component::kUpdate, &Component::Update);
  scheduler_->ResumeDue();
  Settle();
  tweener_->Advance();
  Settle();
  RunPhase(lateUpdating_, Component::kLateUpdate, &Component::LateUpdate);
  if (scheduler_->AnyWaitsForEndOfFrame()) {
    // Gives routines that waited for the end of the frame up-to-date positions; the Arrange
    // further down takes in what they change.
    root_->Arrange();
    scheduler_->ResumeEndOfFrame();
    Settle();
  }
  DestroyDoomed();
  Settle();
  root_->Arrange();
  input_->EndFrame();
}

void Stage::Draw(DrawList& list) {
  drawOrder_->Collect(*root_);
  const int generation = Shared<GlyphCache>().Generation();
  drawOrder_->Draw(list, screenPixels_, PixelScale());
  // The glyph atlas filled up and began afresh under the labels already listed.
  if (generation != Shared<GlyphCache>().Generation()) drawOrder_->Draw(list, screenPixels_, PixelScale());
}

void Stage::SetScreenSize(Vec2 pixels) {
  screenPixels_ = glm::max(pixels, Vec2(1));
  const Vec2 ratio = screenPixels_ / kReferenceSize;
  // Dividing by the smaller ratio keeps the root at least as large as the reference both ways: a
  // screen twice its width and three times its height gives a root of 1 by 1.5 references.
  root_->size = screenPixels_ / std::min(ratio.x, ratio.y);
  root_->Arrange();
}

void Stage::SetPaused(bool paused) {
  if (paused) input_->ReleaseAll();
  Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void Stage::SetFocused(bool focused) {
  Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Stage::Quit() {
  input_->ReleaseAll();
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Stage::Settle() {
  while (!waking_.empty() || !starting_.empty()) {
    for (const auto& component : std::exchange(waking_, {})) {
      if (component) component->Refresh();
    }
    // Waking may add components, so all of them are woken before the first Start.
    if (!waking_.empty()) continue;
    for (const auto& component : std::exchange(starting_, {})) {
      // A component that is not live keeps started_ false, so it can still start if it is queued
      // again.
      if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
      component->Call(&Component::Start);
      // Joins all three lists whatever its phases; RunPhase weeds it out of those it does not
      // need.
      for (auto* list : {&fixedUpdating_, &updating_, &lateUpdating_}) list->push_back(component);
    }
  }
}

Node* Stage::HitTest(Vec2 point) {
  drawOrder_->Collect(*root_);
  return drawOrder_->Hit(point);
}

void Stage::RunPhase(std::vector<Ref<Component>>& list, Component::Phase phase,
                     void (Component::*callback)()) {
  // The fixed count leaves components that join during the pass for the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (Component* component = list[i]; component && component->live_) component->Call(callback);
  }
  // The phase bit is read after the calls, so a live newcomer is called once even if it lacks the
  // bit. Hidden components that have the bit stay listed.
  std::erase_if(list,
                [=](const Ref<Component>& component) { return !component || !(component->phases_ & phase); });
  Settle();
}

void Stage::DestroyDoomed() {
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    const auto nodes = std::exchange(doomedNodes_, {});
    const auto components = std::exchange(doomedComponents_, {});
    // Everything is told before anything is freed, so last callbacks can still reach their neighbours.
    for (const auto& node : nodes) {
      if (node) node->SetActive(false);
    }
    std::vector<Component*> ending;
    for (const auto& node : nodes) {
      if (node) node->CollectComponents(ending);
    }
    for (const auto& component : components) {
      if (component) ending.push_back(component);
    }
    for (Component* component : ending) component->Finish();
    // Those callbacks may have moved more into the doomed subtrees.
    ending.clear();
    for (const auto& node : nodes) {
      if (node) node->CollectComponents(ending);
    }
    // Components from the first pass are told again here, so Finish has to bear a repeated call.
    for (Component* component : ending) component->Finish();
    // Done before the nodes go, so that the locals of ended routines can still reach them while
    // being destroyed.
    scheduler_->FreeEnded();

    for (const auto& component : components) {
      if (component) component->node().Detach(*component);
    }
    std::vector<Node*> freed;
    for (const auto& node : nodes) {
      if (node) freed.push_back(node.Get());
    }
    Node::FreeAll(freed);
  }
  // Frees routines that ended in a frame where nothing was doomed, when the loop above does not
  // run.
  scheduler_->FreeEnded();
}

void Stage::Broadcast(const std::function<void(Component&)>& call) {
  // Scenes hear first, so that what they finish is there for the long-lived objects to save.
  std::vector<Component*> components;
  // The list is gathered beforehand, since the calls may change the tree; awake_ is read only at
  // each component's turn.
  for (const auto& scene : root_->children_ | std::views::drop(1)) scene->CollectComponents(components);
  persistent_->CollectComponents(components);
  for (Component* component : components) {
    if (component->awake_) log::Guarded(typeid(*component).name(), [&] { call(*component); });
  }
  Settle();
}

}  // namespace mg
