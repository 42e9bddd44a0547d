// The scene "Decoration": the restaurant, with the home screen over it.
#pragma once

namespace mg {

class Node;

void BuildDecorationScene(Node& scene);

}  // namespace mg
