/*
 * Multiplies the resident page count, the second number in Linux's statm, by the page size.
 */
#include "tools/bench/memory.h"

#include <unistd.h>

#include <fstream>

namespace mg {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace mg
