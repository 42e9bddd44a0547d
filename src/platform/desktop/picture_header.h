// The size that a picture file gives in its header, read without decoding a pixel, so that a picture too
// large to hold in memory is refused before the decoder makes room for it.
#pragma once

#include <SDL_rwops.h>

#include <cstdint>
#include <optional>

namespace mg::picture_header {

struct Size {
  int64_t width = 0;
  int64_t height = 0;
};

// Each reads a file of its kind from its start and leaves the position anywhere. Nothing when the header
// cannot be read.
std::optional<Size> Png(SDL_RWops* file);
// The first frame's header: the one that the decoder follows.
std::optional<Size> Jpeg(SDL_RWops* file);
std::optional<Size> Webp(SDL_RWops* file);

}  // namespace mg::picture_header
