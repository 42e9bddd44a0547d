// The running scene tree and its frame loop. One stage exists at a time, inside the life of a Host.
//
// The stage is measured in reference pixels: the screen is scaled so that 1080 by 1920 just fits, and
// whatever is left over makes the stage taller or wider.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace mg {

class DrawList;
class DrawOrder;
class Input;
class Scheduler;
class Tweener;

class Stage {
 public:
  explicit Stage(Vec2 screenPixels = kReferenceSize);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  static Stage& Current();

  // ---- Scenes. Each is a node that covers the stage; any number are loaded at once.
  void RegisterScene(std::string name, std::function<void(Node& scene)> build);
  bool HasScene(const std::string& name) const { return sceneBuilders_.contains(name); }
  // Builds and wakes the scene. Logs an error and gives null when it is unknown or its builder throws.
  Node* LoadScene(const std::string& name, bool makeActive = true);
  // Destroys the scene at the end of the frame.
  void UnloadScene(std::string_view name);
  Node* FindScene(std::string_view name) const;
  // Where popups and other loose objects go: the scene made active last, or else the oldest one loaded, or
  // else the persistent node.
  Node& ActiveScene() const;
  // The parent of what is kept across scenes. It covers the stage too.
  Node& Persistent() const { return *persistent_; }
  void KeepAcrossScenes(Node& node) { node.SetParent(*persistent_, false); }
  Node& Root() const { return *root_; }

  // ---- What the program around the stage calls.
  // One frame: services, fixed steps, Update, routines, tweens, LateUpdate, end of frame, destruction,
  // layout.
  void Step(double realSeconds);
  // Replaces the content of `list` with the picture of the stage, in screen pixels.
  void Draw(DrawList& list);
  Input& GetInput() const { return *input_; }
  void SetScreenSize(Vec2 pixels);
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();
  // Wakes and starts the components added since the last call. The engine does this after every handler.
  void Settle();

  Vec2 ScreenSize() const { return screenPixels_; }
  Vec2 Size() const { return root_->size; }
  // Screen pixels to one reference pixel.
  float PixelScale() const { return screenPixels_.x / Size().x; }
  // The node that a touch at this point of the stage would reach.
  Node* HitTest(Vec2 point);

  // One object of type T for the life of this stage, made on first use: for caches of loaded assets.
  template <class T>
  T& Shared() {
    auto& slot = shared_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  Tweener& Tweens() const { return *tweener_; }

 private:
  friend class Component;
  friend class Node;
  friend struct Time;

  struct Clock {
    double now = 0, realNow = 0, untilFixedStep = 0;
    float delta = 0, realDelta = 0, scale = 1;
    uint64_t frame = 0;
  };

  void RunPhase(std::vector<Ref<Component>>& list, Component::Phase phase, void (Component::*callback)());
  void DestroyDoomed();
  void Broadcast(const std::function<void(Component&)>& call);

  std::map<std::type_index, std::shared_ptr<void>> shared_;
  std::map<std::string, std::function<void(Node&)>> sceneBuilders_;
  Clock clock_;
  Vec2 screenPixels_;
  uint64_t stamp_ = 0;
  std::vector<Ref<Component>> waking_, starting_, fixedUpdating_, updating_, lateUpdating_, doomedComponents_;
  std::vector<Ref<Node>> doomedNodes_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweener> tweener_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<DrawOrder> drawOrder_;
  std::unique_ptr<Node> root_;
  Node* persistent_;
  Ref<Node> activeScene_;
};

inline Node& ActiveScene() { return Stage::Current().ActiveScene(); }

// The first shown component of a type anywhere on the stage, or all of them. These walk the whole tree.
template <class T>
T* FindObject() {
  return Stage::Current().Root().GetInChildren<T>();
}
template <class T>
std::vector<T*> FindObjects() {
  return Stage::Current().Root().GetAllInChildren<T>();
}

}  // namespace mg
