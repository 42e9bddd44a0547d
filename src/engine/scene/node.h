// A rectangle in the scene tree. A node owns its children and its components, and is placed in its parent's
// rectangle by anchors: by default its centre lies `position` away from the parent's centre.
//
//   Node& badge = card.AddChild("Badge").Anchor(anchor::kTopRight).At(-20, 20).Sized(44, 44);
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mg {

class Graphic;
class PointerHandler;

namespace anchor {
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};
}  // namespace anchor

class Node final : public Object {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}
  ~Node() override;

  std::string name;

  // ---- Placement. Local coordinates have their origin at the pivot.
  Vec2 anchorMin = anchor::kCentre;  // Fractions of the parent; the node stretches between the two.
  Vec2 anchorMax = anchor::kCentre;
  Vec2 pivot = anchor::kCentre;  // A fraction of the node; it turns and scales about this point.
  Vec2 position{0};              // Of the pivot, from the anchor.
  Vec2 shift{0};                 // Added to `position`: for animations, as layouts leave it alone.
  Vec2 size{0};                  // Added to the span between the anchors.
  Vec2 scale{1};
  float rotation = 0;  // Degrees, clockwise.
  bool ignoresLayout = false;

  Node& At(float x, float y) { return At({x, y}); }
  Node& At(Vec2 point);
  Node& Sized(float width, float height) { return Sized({width, height}); }
  Node& Sized(Vec2 extent);
  Node& Anchor(Vec2 point);
  Node& Pivot(Vec2 point);
  // Covers the parent, less the margins.
  Node& Fill(Insets margins = {});
  // A band across the parent's top or bottom, `gap` from that edge and `side` from both sides.
  Node& Top(float height, float gap = 0, float side = 0);
  Node& Bottom(float height, float gap = 0, float side = 0);

  Vec2 Size() const { return LocalRect().Size(); }
  Rect LocalRect() const;
  // "World" is the stage: reference pixels from the screen's top left, whatever cameras lie between.
  Affine ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse()(point); }
  void SetWorldPosition(Vec2 point);
  // The two steps that the above are made of, for walks from the root down.
  Rect RectIn(const Rect& parentRect) const {
    const Vec2 span = parentRect.Size();
    const float width = span.x * (anchorMax.x - anchorMin.x) + size.x;
    const float height = span.y * (anchorMax.y - anchorMin.y) + size.y;
    return {{-pivot.x * width, -pivot.y * height}, {(1 - pivot.x) * width, (1 - pivot.y) * height}};
  }
  Affine TransformIn(const Rect& parentRect) const {
    return Affine::From(parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot) + position + shift,
                        rotation, scale);
  }
  // Runs the layouts of this subtree now, for code that needs positions before the frame ends.
  void Arrange();

  // ---- Drawing. Parents are drawn first, then children in order.
  float alpha = 1;     // Multiplies down the tree.
  bool clips = false;  // Cuts drawing and touches of the subtree to this rectangle.
  // When set, children are drawn by `siblingOrder`, then by position along this axis plus `sortingBias`.
  std::optional<Vec2> sortingAxis;
  int siblingOrder = 0;
  float sortingBias = 0;
  // Lifts this subtree out of its place, and out of any clipping, to be drawn and touched at `order` among
  // all lifted subtrees; the rest of the tree is at 0. Of equal orders the one shown last is on top.
  Node& SetSorting(std::optional<int> order);
  std::optional<int> Sorting() const { return sorting_; }

  // ---- Touch.
  bool hittable = false;                     // Catches the pointer. Adding a pointer handler sets it.
  bool touchable = true;                     // False lets the pointer through this whole subtree.
  float hitPadding = 0;                      // Widens the rectangle that is hit.
  std::function<bool(Vec2 local)> hitShape;  // Replaces the rectangle.

  // ---- Tree.
  Node& AddChild(std::string childName);
  Node* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Node& Child(size_t index) const { return *children_.at(index); }
  // A copy, so the tree may change during a loop over it. Leaves out children about to be destroyed.
  std::vector<Node*> Children() const;
  // The first descendant of that name, depth first, shown or not.
  Node* Find(std::string_view descendant) const;
  bool IsInside(const Node& ancestor) const;
  // Becomes the last child. Scale and rotation stay as they are, relative to the new parent.
  void SetParent(Node& parent, bool keepWorldPosition = true);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

  Node& SetActive(bool active);
  bool IsActive() const { return active_; }
  // Active, as are all its ancestors.
  bool IsShown() const { return shown_; }
  // Takes effect at the end of the frame; until then the node only stops catching the pointer.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
  // Wakes the components of this subtree now. Instantiate does this.
  void Wake();

  // ---- Components.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    if constexpr (std::is_convertible_v<T*, Graphic*>) graphics_.push_back(component);
    if constexpr (std::is_base_of_v<PointerHandler, T>) hittable = true;
    return *component;
  }
  // T may also be an interface.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParent() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParent<T>();
  }
  // These two search this node and its descendants, depth first, passing over what is about to be destroyed.
  template <class T>
  T* GetInChildren(bool includeHidden = false) const {
    T* found = nullptr;
    Search([&](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; },
           includeHidden);
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeHidden = false) const {
    std::vector<T*> found;
    Search(
        [&](Component& component) {
          if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
          return false;
        },
        includeHidden);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Stage;
  friend class DrawOrder;

  void Attach(Component* component);
  void Detach(Component& component);
  std::unique_ptr<Node> Unlink();
  // Frees these nodes and their subtrees at once.
  static void FreeAll(const std::vector<Node*>& nodes);
  bool IsInFreedSubtree() const;
  void UpdateShown();
  void MarkShown(std::vector<Component*>& changed);
  bool Search(const std::function<bool(Component&)>& stop, bool includeHidden) const;
  void CollectComponents(std::vector<Component*>& into) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Graphic*> graphics_;
  std::optional<int> sorting_;
  uint64_t shownStamp_ = 0;
  bool active_ = true;
  bool shown_ = true;
  bool doomed_ = false;
  bool freeing_ = false;
};

// A template is a function that builds nodes under a parent and returns their main component or node.
template <class T = Node>
using Template = std::function<T&(Node& parent)>;

inline Node& NodeOf(Node& node) { return node; }
inline Node& NodeOf(Component& component) { return component.node(); }

// Builds a template under `parent` and wakes it, so that it can be used at once.
template <class Build, class... Args>
auto& Instantiate(const Build& build, Node& parent, Args&&... args) {
  const size_t first = parent.ChildCount();
  auto& built = build(parent, std::forward<Args>(args)...);
  for (size_t i = first; i < parent.ChildCount(); ++i) parent.Child(i).Wake();
  NodeOf(built).Wake();
  return built;
}

}  // namespace mg
