// A limit on the blocks that SDL, and the picture decoders through it, may take on one thread for a while.
// A decoder that trusts a size which the header check never saw, such as a later frame's, then fails to
// make room for it rather than taking the memory.
#pragma once

#include <cstddef>

namespace mg {

class SdlBlockCap {
 public:
  // Until it ends, a larger block asked for on this thread is refused.
  explicit SdlBlockCap(size_t largest);
  SdlBlockCap(const SdlBlockCap&) = delete;
  SdlBlockCap& operator=(const SdlBlockCap&) = delete;
  ~SdlBlockCap();

 private:
  size_t before_;
};

}  // namespace mg
