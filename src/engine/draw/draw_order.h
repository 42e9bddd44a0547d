// The shown nodes of a tree, placed and flattened from back to front. Drawing walks the list forwards and
// hit-testing walks it backwards, so what is seen on top is what is touched.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace mg {

class DrawList;

class DrawOrder {
 public:
  struct Entry {
    Node* node;
    Affine toWorld;
    Rect rect;  // Local.
    Rect clip;  // World.
    float alpha;
    bool touchable;
  };

  // Lists the nodes that draw or catch the pointer. The list holds until the tree changes.
  void Collect(Node& root);
  std::span<const Entry> Entries() const { return entries_; }
  Node* Hit(Vec2 point) const;
  void Draw(DrawList& list, Vec2 screenPixels, float pixelScale) const;

 private:
  // A lifted subtree, or the rest of the tree.
  struct Layer {
    int order;
    uint64_t stamp;
    std::vector<Entry> entries;
  };
  struct SortedChild {
    int order;
    float depth;
    size_t index;
    auto operator<=>(const SortedChild&) const = default;
  };

  size_t OpenLayer(int order, uint64_t stamp);
  void Visit(Node& node, const Entry& parent, size_t layer);
  void VisitSorted(const Entry& parent, size_t layer);

  Rect screen_;
  std::vector<Layer> layers_;
  size_t usedLayers_ = 0;
  std::vector<const Layer*> sortedLayers_;
  std::vector<SortedChild> sortedChildren_;
  std::vector<Entry> entries_;
};

}  // namespace mg
