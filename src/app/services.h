// Chooses what stands behind each interface to the outside.
#pragma once

namespace mg {

class Host;

// What every run uses, in a window or driven.
void ProvideServices(Host& host);
// What reaches the person at the desktop. The driver puts recorders in their place.
void ProvideDesktopServices(Host& host);

}  // namespace mg
