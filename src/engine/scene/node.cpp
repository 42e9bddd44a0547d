/*
 * Places nodes within their parents, edits the tree and passes the shown state down it. Rectangles
 * and transforms are worked out afresh on each call by climbing through the parents, so no stored
 * placement can go stale. Parents own their children, and a move between lists goes through
 * Unlink, which hands that ownership over. Destroy only marks and queues a node; the current Stage
 * later gives its queue to FreeAll. Visibility is cached in shown_, so a change of active_ or
 * parent must be followed by UpdateShown.
 */
#include "engine/scene/node.h"

#include <unordered_set>

#include "engine/draw/graphic.h"
#include "engine/scene/stage.h"

namespace mg {

// Children go first, last to first, while this node's components still exist. The components then
// leave through Detach, so graphics_ never keeps a pointer to a freed one.
Node::~Node() {
  Expire();
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) Detach(*components_.back());
}

Node& Node::At(Vec2 point) {
  position = point;
  return *this;
}

Node& Node::Sized(Vec2 extent) {
  size = extent;
  return *this;
}

Node& Node::Anchor(Vec2 point) {
  anchorMin = anchorMax = point;
  return *this;
}

Node& Node::Pivot(Vec2 point) {
  pivot = point;
  return *this;
}

// Set the pivot first, as the position is worked out from its present value. In a parent 200 wide,
// margins of 10 left and 30 right give size -40 and, with a centred pivot, position 10 - 20 = -10;
// the node is then 160 wide and spans 10 to 170.
Node& Node::Fill(Insets margins) {
  anchorMin = anchor::kTopLeft;
  anchorMax = anchor::kBottomRight;
  size = -margins.Total();
  return At(Vec2(margins.left, margins.top) + size * pivot);
}

// The negative bottom margin turns size.y into the height: Top(50, 10) has margins of 10 and -60,
// so size.y is 50. With both anchors on the top edge the parent's height no longer counts.
Node& Node::Top(float height, float gap, float side) {
  Fill({side, gap, side, -gap - height});
  anchorMax.y = 0;
  return *this;
}

Node& Node::Bottom(float height, float gap, float side) {
  Fill({side, -gap - height, side, gap});
  anchorMin.y = 1;
  return *this;
}

// With equal anchors the parent's size cancels out, so the climb stops at the first node of fixed
// size.
Rect Node::LocalRect() const {
  return RectIn(parent_ && anchorMin != anchorMax ? parent_->LocalRect() : Rect{});
}

Affine Node::ToWorld() const {
  return parent_ ? parent_->ToWorld() * TransformIn(parent_->LocalRect()) : TransformIn({});
}

void Node::SetWorldPosition(Vec2 point) {
  if (!parent_) return;
  const Affine parentToWorld = parent_->ToWorld();
  if (parentToWorld.Determinant() == 0) return;
  // Only the difference is added, so the anchors and `shift` keep their part: if the origin is at
  // 30 and should be at 50, a position of 10 becomes 30.
  position += parentToWorld.Inverse()(point) - TransformIn(parent_->LocalRect()).origin;
}

void Node::Arrange() {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->active_) children_[i]->Arrange();
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.enabled_ && (component.phases_ & Component::kArrange)) component.Call(&Component::Arrange);
  }
}

Node& Node::SetSorting(std::optional<int> order) {
  sorting_ = order;
  shownStamp_ = ++Stage::Current().stamp_;
  return *this;
}

Node& Node::AddChild(std::string childName) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent_ = this;
  child.shown_ = shown_;
  return child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : children_) {
    if (!child->doomed_) children.push_back(child.get());
  }
  return children;
}

Node* Node::Find(std::string_view descendant) const {
  for (const auto& child : children_) {
    if (child->doomed_) continue;
    if (child->name == descendant) return child.get();
    if (Node* found = child->Find(descendant)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// The check comes before anything moves, so a throw leaves the tree as it was. The old world
// position must be read before the node changes parents, and UpdateShown must wait for the new
// parent_, from which it takes the shown state.
void Node::SetParent(Node& parent, bool keepWorldPosition) {
  if (parent.IsInside(*this)) throw std::logic_error("a node cannot become its own descendant: " + name);
  const Vec2 where = keepWorldPosition ? WorldPosition() : Vec2(0);
  auto self = Unlink();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  if (keepWorldPosition) SetWorldPosition(where);
  UpdateShown();
}

size_t Node::SiblingIndex() const {
  if (!parent_) return 0;
  return std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get) -
         parent_->children_.begin();
}

// The index counts after removal: in A, B, C, moving A to 1 gives B, A, C.
void Node::SetSiblingIndex(size_t index) {
  auto self = Unlink();
  auto& siblings = parent_->children_;
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

Node& Node::SetActive(bool active) {
  active_ = active;
  UpdateShown();
  return *this;
}

void Node::Destroy() {
  if (!std::exchange(doomed_, true)) Stage::Current().doomedNodes_.push_back(this);
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void Node::Wake() {
  std::vector<Component*> components;
  CollectComponents(components);
  for (Component* component : components) component->Refresh();
}

void Node::Attach(Component* component) {
  components_.emplace_back(component);
  component->node_ = this;
  Stage::Current().waking_.push_back(component);
}

void Node::Detach(Component& component) {
  component.Expire();
  std::erase_if(graphics_, [&](const Graphic* graphic) { return graphic == &component; });
  std::erase_if(components_, [&](const auto& owned) { return owned.get() == &component; });
}

// Leaves parent_ naming the old parent, which SetSiblingIndex relies on. Dropping the result frees
// the subtree.
std::unique_ptr<Node> Node::Unlink() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

// Each parent's list is walked once, however many of its children go; one Unlink each would walk it once a
// node, and a screen that empties a list of thousands would take minutes.
void Node::FreeAll(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) node->freeing_ = true;
  // In the order in which they were doomed, so that nodes go in the same order in every run.
  std::vector<Node*> parents;
  std::unordered_set<Node*> seen;
  for (Node* node : nodes) {
    // A node below another freed one goes with it. Skipping it also means that no parent listed
    // here is itself about to be freed.
    if (node->parent_ && !node->IsInFreedSubtree() && seen.insert(node->parent_).second)
      parents.push_back(node->parent_);
  }
  for (Node* parent : parents) {
    std::vector<std::unique_ptr<Node>> freed;
    auto& children = parent->children_;
    auto kept = children.begin();
    for (auto& child : children) {
      if (child->freeing_) {
        freed.push_back(std::move(child));
      } else {
        *kept++ = std::move(child);
      }
    }
    children.erase(kept, children.end());
  }
}

bool Node::IsInFreedSubtree() const {
  for (const Node* above = parent_; above; above = above->parent_) {
    if (above->freeing_) return true;
  }
  return false;
}

// The whole subtree changes state before any callback runs, so callbacks see a consistent tree and are free
// to change it again.
void Node::UpdateShown() {
  std::vector<Component*> changed;
  MarkShown(changed);
  if (!shown_) {
    for (Component* component : changed) component->StopAllRoutines();
  }
  for (Component* component : changed) component->Refresh();
}

void Node::MarkShown(std::vector<Component*>& changed) {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  // If this node's state stays the same, so does everything below it; an inactive child of a
  // parent being shown ends the walk here.
  if (shown == shown_) return;
  shown_ = shown;
  if (shown && sorting_) shownStamp_ = ++Stage::Current().stamp_;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->MarkShown(changed);
}

bool Node::Search(const std::function<bool(Component&)>& stop, bool includeHidden) const {
  for (const auto& component : components_) {
    if (stop(*component)) return true;
  }
  return std::ranges::any_of(children_, [&](const auto& child) {
    return !child->doomed_ && (includeHidden || child->active_) && child->Search(stop, includeHidden);
  });
}

// Unlike Search, takes in hidden and doomed nodes, as those still have to be finished before they
// are freed.
void Node::CollectComponents(std::vector<Component*>& into) const {
  for (const auto& component : components_) into.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(into);
}

}  // namespace mg
