/*
 * Pixel work on RGBA bitmaps in memory. A drawn picture is measured with VisibleRegion, cut with
 * Cropped, perhaps copied by Greyed, given colour under its transparent pixels by BleedEdges and
 * finally placed on a page by PastePadded. Cropped and PastePadded do not clip, so their callers
 * must pass areas that lie inside the bitmap. The PNG functions turn libpng's error results into
 * exceptions.
 */
#include "tools/bake/art/image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

namespace mg::bake {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

// The colour of the visible pixels round (x, y), weighted by their alpha, and itself transparent.
Pixel NeighbourColour(const Image& image, int x, int y) {
  // Nine pixels at full alpha sum to 9 * 255 * 255 = 585225, well within an int. Red 200 at alpha
  // 255 beside red 100 at alpha 51 gives (51000 + 5100) / 306 = 183.
  int r = 0, g = 0, b = 0, weight = 0;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
      const Pixel& pixel = image.At(column, row);
      r += pixel.r * pixel.a;
      g += pixel.g * pixel.a;
      b += pixel.b * pixel.a;
      weight += pixel.a;
    }
  }
  if (weight == 0) return {};
  return {uint8_t(r / weight), uint8_t(g / weight), uint8_t(b / weight), 0};
}

void CheckPng(int succeeded, const png_image& png) {
  if (!succeeded) throw std::runtime_error(std::string("PNG: ") + png.message);
}

}  // namespace

Region VisibleRegion(const Image& image, int margin) {
  // Starts inside out, so the first visible pixel sets every side. Right and bottom are exclusive.
  int left = image.width, top = image.height, right = 0, bottom = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // A visible pixel makes `right` at least 1, so 0 means that there was none.
  if (right == 0) return {};
  left = std::max(left - margin, 0);
  top = std::max(top - margin, 0);
  // With columns 0 to 3 visible in a width of 10 and a margin of 1, left stays 0, right becomes 5
  // and the width is 5.
  return {left, top, std::min(right + margin, image.width) - left,
          std::min(bottom + margin, image.height) - top};
}

Image Cropped(const Image& image, Region region) {
  Image result(region.width, region.height);
  for (int y = 0; y < region.height; ++y) {
    std::copy_n(&image.At(region.x, region.y + y), region.width, &result.At(0, y));
  }
  return result;
}

Image Greyed(const Image& image, double scale) {
  if (image.Empty()) return {};
  // Rounding up keeps at least one pixel: at 0.75, a width of 1 stays 1 and 5 becomes 4.
  Image result(int(std::ceil(image.width * scale)), int(std::ceil(image.height * scale)));
  // Naming the alpha channel weights colours by alpha, so transparent pixels do not darken the
  // edges.
  stbir_resize_uint8_generic(&image.pixels[0].r, image.width, image.height, 0, &result.pixels[0].r,
                             result.width, result.height, 0, kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP,
                             STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
  for (Pixel& pixel : result.pixels) {
    pixel.r = pixel.g = pixel.b = uint8_t((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
  }
  return result;
}

void BleedEdges(Image& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Working in place is fine: a filled pixel keeps alpha 0, so it has no weight when its
      // neighbours are computed.
      if (image.At(x, y).a == 0) image.At(x, y) = NeighbourColour(image, x, y);
    }
  }
}

void PastePadded(Image& page, const Image& image, int x, int y, int padding) {
  // Rows beyond the image repeat its first or last row, which fills the corners too. The image
  // must not be empty, and the page needs `padding` free pixels on each side.
  for (int row = -padding; row < image.height + padding; ++row) {
    const Pixel* from = &image.At(0, std::clamp(row, 0, image.height - 1));
    Pixel* to = &page.At(x, y + row);
    std::fill_n(to - padding, padding, from[0]);
    std::copy_n(from, image.width, to);
    std::fill_n(to + image.width, padding, from[image.width - 1]);
  }
}

std::string EncodePng(const Image& image) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(image.width),
                .height = png_uint_32(image.height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // This is an upper bound; the write replaces it with the real size, to which the string is then
  // cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  CheckPng(png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr), png);
  bytes.resize(size);
  return bytes;
}

Image DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  CheckPng(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), png);
  png.format = PNG_FORMAT_RGBA;
  Image image(int(png.width), int(png.height));
  CheckPng(png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr), png);
  return image;
}

}  // namespace mg::bake
