// A bitmap with straight alpha, and the few things that the baker does to one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mg::bake {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

struct Region {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  std::string_view Bytes() const {
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel)};
  }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// The box round all that is visible, grown by `margin` as far as the image reaches. Empty for a blank image.
Region VisibleRegion(const Image& image, int margin);

Image Cropped(const Image& image, Region region);

// The image without colour, at `scale` times its resolution.
Image Greyed(const Image& image, double scale);

// Gives transparent pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
void BleedEdges(Image& image);

// Copies `image` to (x, y) of `page` and repeats its outermost pixels over `padding` more on every side.
void PastePadded(Image& page, const Image& image, int x, int y, int padding);

std::string EncodePng(const Image& image);
Image DecodePng(std::string_view bytes);

}  // namespace mg::bake
