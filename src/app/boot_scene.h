// The first scene. It shows nothing of its own: it makes the objects that live for the whole run, the launch
// screen among them.
#pragma once

namespace mg {

class Node;

void BuildBootScene(Node& scene);

}  // namespace mg
