// Asks the desktop about its system, memory and language. It always counts as online: the sandboxes need no
// network, and a request that cannot be sent fails by itself.
#pragma once

#include "engine/host/device_info.h"

namespace mg {

DeviceInfo DescribeDesktop();

}  // namespace mg
