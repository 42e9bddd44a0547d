// The online objects that live for the whole run: the backend client, the game's own server calls, sign-in
// and reminders.
#pragma once

namespace mg {

class Node;

// After the core's services.
void AddOnlineServices(Node& parent);

}  // namespace mg
