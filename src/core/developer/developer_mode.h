// The switches of the developer tools. None of the tools exists unless the "developer" setting is on.
#pragma once

namespace mg {

class Node;

bool IsDeveloper();

// The switch in the settings popup, which shows the short cuts there and on the order cards.
bool IsCheatActive();
void SetCheatActive(bool active);

// For developers, adds the table validators and the overlays under a parent that is kept across scenes.
void AddDeveloperTools(Node& parent);

}  // namespace mg
