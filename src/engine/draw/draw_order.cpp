/*
 * Flattens the node tree into a list from back to front, which Draw and Hit then read. Collect
 * walks down from the root, and each node's transform, clip, alpha and touchability are worked out
 * from its parent's entry. Nodes with a sorting order open a layer of their own; the layers are
 * sorted at the end and joined into `entries_`.
 */
#include "engine/draw/draw_order.h"

#include <ranges>

#include "engine/draw/graphic.h"

namespace mg {
namespace {

bool Catches(const DrawOrder::Entry& entry, Vec2 point) {
  const Node& node = *entry.node;
  // A transform with a determinant of zero has no inverse, so the point could not be brought into
  // local coordinates.
  if (!node.hittable || !entry.touchable || !entry.clip.Contains(point) || entry.toWorld.Determinant() == 0)
    return false;
  // A hitShape replaces both the rectangle and its padding, but the clip still applies.
  const Vec2 local = entry.toWorld.Inverse()(point);
  return node.hitShape ? node.hitShape(local)
                       : entry.rect.Inset(Insets::All(-node.hitPadding)).Contains(local);
}

}  // namespace

void DrawOrder::Collect(Node& root) {
  screen_ = root.WorldRect();
  usedLayers_ = 0;
  Visit(root, {.clip = screen_, .alpha = 1, .touchable = true}, OpenLayer(0, 0));

  sortedLayers_.clear();
  // Pointers are taken only now, since `layers_` may move its elements while Visit still opens
  // layers.
  for (size_t i = 0; i < usedLayers_; ++i) sortedLayers_.push_back(&layers_[i]);
  // Equal orders go by stamp. The tree's own layer has order 0 and stamp 0, so a negative order
  // lies beneath it.
  std::ranges::sort(sortedLayers_, {},
                    [](const Layer* layer) { return std::pair(layer->order, layer->stamp); });
  entries_.clear();
  for (const Layer* layer : sortedLayers_)
    entries_.insert(entries_.end(), layer->entries.begin(), layer->entries.end());
}

Node* DrawOrder::Hit(Vec2 point) const {
  for (const Entry& entry : entries_ | std::views::reverse) {
    if (Catches(entry, point)) return entry.node;
  }
  return nullptr;
}

void DrawOrder::Draw(DrawList& list, Vec2 screenPixels, float pixelScale) const {
  list.Reset(screenPixels);
  const Affine toScreen = Affine::From(Vec2(0), 0, Vec2(pixelScale));
  for (const Entry& entry : entries_) {
    // Hit makes no such test, so a fully transparent node can still take touches.
    if (entry.alpha <= 0) continue;
    for (Graphic* graphic : entry.node->graphics_) {
      if (!graphic->IsEnabled()) continue;
      Painter painter{list,
                      toScreen * entry.toWorld,
                      entry.rect,
                      {entry.clip.min * pixelScale, entry.clip.max * pixelScale},
                      entry.alpha};
      log::Guarded(typeid(*graphic).name(), [&] { graphic->Draw(painter); });
    }
  }
}

// Returns an index and not a reference, because a layer opened further down the tree may move the
// others.
size_t DrawOrder::OpenLayer(int order, uint64_t stamp) {
  if (usedLayers_ == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[usedLayers_];
  layer.order = order;
  layer.stamp = stamp;
  layer.entries.clear();
  return usedLayers_++;
}

void DrawOrder::Visit(Node& node, const Entry& parent, size_t layer) {
  if (!node.active_) return;
  // A lifted node starts again from the whole screen's clip, escaping its ancestors' clips, but
  // keeps their transform and alpha.
  Entry entry{&node,
              parent.toWorld * node.TransformIn(parent.rect),
              node.RectIn(parent.rect),
              node.sorting_ ? screen_ : parent.clip,
              parent.alpha * node.alpha,
              parent.touchable && node.touchable && !node.doomed_};
  if (node.sorting_) layer = OpenLayer(*node.sorting_, node.shownStamp_);
  if (node.clips) entry.clip = entry.clip.Intersection(entry.toWorld.Bounds(entry.rect));
  // Listed before its children, so a parent lies beneath them. A node that is left out still
  // passes its entry on.
  if (node.hittable || !node.graphics_.empty()) layers_[layer].entries.push_back(entry);

  if (node.sortingAxis) {
    VisitSorted(entry, layer);
  } else {
    for (const auto& child : node.children_) Visit(*child, entry, layer);
  }
}

void DrawOrder::VisitSorted(const Entry& parent, size_t layer) {
  const auto& children = parent.node->children_;
  // `sortedChildren_` serves as a stack shared by nested calls: this call owns the part from
  // `first` on and cuts it off at the end. Elements are read by index, as deeper calls may move
  // the memory.
  const size_t first = sortedChildren_.size();
  for (size_t i = 0; i < children.size(); ++i) {
    const Node& child = *children[i];
    // Order decides first, then depth, then place among the siblings. With the axis (0, 1), a
    // child at y 30 is drawn over one at y 10.
    sortedChildren_.push_back(
        {child.siblingOrder, glm::dot(child.position, *parent.node->sortingAxis) + child.sortingBias, i});
  }
  std::sort(sortedChildren_.begin() + first, sortedChildren_.end());
  for (size_t i = 0; i < children.size(); ++i)
    Visit(*children[sortedChildren_[first + i].index], parent, layer);
  sortedChildren_.resize(first);
}

}  // namespace mg
