// What a player sees and can touch at one moment, in screen pixels. It holds until the game runs on.
//
// A node is named by its own name, or as "Ancestor/Name" with any number of ancestors, near or far.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/draw/draw_order.h"

namespace mg {

class Stage;
class IStandIn;

class Screen {
 public:
  struct Target {
    Ref<Node> node;
    Rect rect;
    Vec2 point;  // Where a touch reaches it.
  };

  explicit Screen(Stage& stage);

  // The shown nodes of that name, in the order of the tree.
  std::vector<Node*> Find(std::string_view name) const;
  // A point at which a touch reaches the node or something inside it, as near its centre as can be.
  std::optional<Vec2> Reach(const Node& node) const;
  Node* HitAt(Vec2 pixel) const { return order_.Hit(pixel / scale_); }
  // Every node that answers to touch and can be reached.
  std::vector<Target> Targets() const;
  // Every text that is drawn, without its tags.
  std::vector<std::string> Texts() const;

 private:
  std::optional<Vec2> ReachWithin(const Rect& area, const Node& node) const;
  bool Reaches(const Node* hit, const Node& node) const;

  Stage& stage_;
  float scale_;
  DrawOrder order_;
  // What each node hit so far stands in for: looking it up is most of the work of Targets.
  mutable std::unordered_map<const Node*, const IStandIn*> standIns_;
};

// "Scene/Panel/Name"
std::string PathOf(const Node& node);

}  // namespace mg
