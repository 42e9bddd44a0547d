// What the process holds in memory.
#pragma once

namespace mg {

// Resident, in megabytes.
double ResidentMegabytes();

}  // namespace mg
