// The pictures and videos that the development server's ad campaigns show, drawn and encoded when it starts:
// a marigold in the game's colours, in the sizes the two ad networks ask for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg::creatives {

struct Palette {
  uint32_t sky, ground, petal, heart;
};
inline constexpr Palette kSunrise{0xffd7a8, 0xf583a6, 0xffb85c, 0x8b4a2b};
inline constexpr Palette kSeaside{0xb2e0d4, 0x6fb8f0, 0xfff8ea, 0xffd25e};

// RGBA rows, straight alpha.
struct Canvas {
  int width, height;
  std::vector<uint8_t> pixels;
};

// The flower stands at `phase` (0 to 1) of its way across the picture.
Canvas Draw(int width, int height, const Palette& palette, double phase = 0.5);
// A PNG file of the canvas. Throws when it cannot be encoded.
std::string EncodePng(const Canvas& canvas);
// An MP4 file of `seconds` at `fps`, in which the flower moves across. Throws when it cannot be encoded.
std::string EncodeVideo(int width, int height, const Palette& palette, double seconds, int fps);

}  // namespace mg::creatives
