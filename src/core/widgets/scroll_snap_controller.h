// Glides a horizontal list to the entry of a given name. Wire StarDrag to the list's drag, so that a finger
// stops the glide.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace mg {

class ScrollSnapController : public Component {
 public:
  Ref<Node> panel;    // What moves.
  Ref<Node> content;  // The parent of the entries.

  // Reads the entries and their places again.
  void ReDstance();
  void MoveToObject(std::string_view objName);
  void StarDrag() { ForceToMove = false; }
  // The list stays where the finger left it.
  void EndDrag() {}

 private:
  void Start() override { ReDstance(); }
  void Update() override;

  std::vector<Ref<Node>> gOs;
  std::vector<int> goDistance;
  size_t minGoNum = 0;
  bool ForceToMove = false;
};

}  // namespace mg
