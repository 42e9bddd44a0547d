// The scene "Merge": the board, with the orders above it and the HUD around it.
#pragma once

namespace mg {

class Node;

void BuildMergeScene(Node& scene);

}  // namespace mg
