/*
 * Draws SVGs with librsvg on a cairo surface that uses the Image's own memory. The constructor
 * parses the drawing, applies the stylesheet, and reads the view box before the baker's
 * attributes, since the slice borders are checked against the size. Render then stretches the view
 * box over the bitmap and converts cairo's pixels to straight alpha. Library errors become
 * SourceErrors that name the file.
 */
#include "tools/bake/art/svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <map>
#include <sstream>

namespace mg::bake {
namespace {

using Attributes = std::map<std::string, std::string>;

// Takes ownership of the error: the message is copied before the error is freed. A null error
// means success.
void ThrowIfFailed(GError* error, const fs::path& file) {
  if (!error) return;
  const std::string message = g_strchomp(error->message);
  g_error_free(error);
  throw SourceError(file, message);
}

const guint8* BytesOf(const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); }

Attributes RootAttributes(const std::string& svg) {
  const GMarkupParser parser{.start_element = [](GMarkupParseContext*, const char*, const char** names,
                                                 const char** values, void* result, GError** stop) {
    for (; *names; ++names, ++values) static_cast<Attributes*>(result)->emplace(*names, *values);
    // Reporting an error from the first element stops GLib's parser there. The parse call below
    // passes no place for errors, because this one is expected.
    g_set_error_literal(stop, G_MARKUP_ERROR, G_MARKUP_ERROR_PARSE, "only the root is wanted");
  }};
  Attributes attributes;
  GMarkupParseContext* context = g_markup_parse_context_new(&parser, {}, &attributes, nullptr);
  // The text must contain a '<', which the constructor checks before it gets here.
  const size_t start = svg.find('<');  // After any byte order mark.
  g_markup_parse_context_parse(context, svg.data() + start, gssize(svg.size() - start), nullptr);
  g_markup_parse_context_free(context);
  return attributes;
}

// Exactly N numbers, none negative.
template <size_t N>
std::optional<std::array<double, N>> ParseNumbers(const std::string& text) {
  std::istringstream stream(text);
  std::array<double, N> numbers;
  for (double& number : numbers) {
    // Numbers are separated by white space: "4 4 4 4" is accepted for four, while "4,4,4,4" fails
    // at the first comma.
    if (!(stream >> number) || number < 0) return std::nullopt;
  }
  // Anything left over is refused too, so "1 2" is not a single number.
  if (std::string rest; stream >> rest) return std::nullopt;
  return numbers;
}

// Cairo's pixels are native-endian words of premultiplied ARGB.
void StraightenAlpha(Image& image) {
  for (Pixel& pixel : image.pixels) {
    // The word is copied before the pixel is overwritten. Shifting a native word gives the same
    // channels on either byte order.
    const auto word = std::bit_cast<uint32_t>(pixel);
    const uint32_t alpha = word >> 24;
    if (alpha == 0) continue;
    const auto channel = [&](int shift) {
      // Divides by alpha, rounding to nearest: a stored 64 at alpha 128 becomes (16320 + 64) / 128
      // = 128. The limit keeps a channel above its alpha from wrapping round in a byte.
      return uint8_t(std::min(((word >> shift & 0xff) * 255 + alpha / 2) / alpha, 255u));
    };
    pixel = {channel(16), channel(8), channel(0), uint8_t(alpha)};
  }
}

}  // namespace

std::string SvgRendererVersion() {
  // These are variables of the loaded librsvg, not macros from its headers, so they name the
  // library that really draws.
  return fmt::format("{}.{}.{} {}", rsvg_major_version, rsvg_minor_version, rsvg_micro_version,
                     cairo_version_string());
}

Svg::Svg(const PictureSource& source) : file_(source.file) {
  if (source.svg.find('<') == std::string::npos) throw SourceError(file_, "this is not an SVG");
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(BytesOf(source.svg), source.svg.size(), &error);
  ThrowIfFailed(error, file_);
  // The shared pointer takes over the handle's one reference. Copies of an Svg share the parsed
  // drawing.
  handle_.reset(handle, g_object_unref);
  if (!source.stylesheet.empty()) {
    rsvg_handle_set_stylesheet(handle, BytesOf(source.stylesheet), source.stylesheet.size(), &error);
    ThrowIfFailed(error, file_);
  }
  ReadViewBox();
  ReadOwnAttributes(source.svg);
}

void Svg::ReadViewBox() {
  gboolean hasViewBox = false;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(handle_.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
  // Render divides by the size, so neither side may be 0.
  if (!hasViewBox || box.width <= 0 || box.height <= 0) throw SourceError(file_, "the root needs a viewBox");
  size = {box.width, box.height};
  // A view box that starts at (-10, -20) puts the origin at (10, 20).
  origin = {0 - box.x, 0 - box.y};  // Not a negation, which would write "-0.0".
}

void Svg::ReadOwnAttributes(const std::string& svg) {
  const Attributes attributes = RootAttributes(svg);
  if (attributes.contains("data-scale")) {
    const auto number = ParseNumbers<1>(attributes.at("data-scale"));
    // ParseNumbers lets 0 through, which is fine for a slice border but not for a scale.
    if (!number || number->front() == 0) throw SourceError(file_, "data-scale must be a number above 0");
    scale = number->front();
  }
  if (attributes.contains("data-slice")) {
    slice = ParseNumbers<4>(attributes.at("data-slice"));
    if (!slice) throw SourceError(file_, "data-slice must be four numbers: left top right bottom");
    const auto [left, top, right, bottom] = *slice;
    // Borders may meet but not cross: in a width of 30, left 10 and right 20 pass, while right 21
    // fails.
    if (left + right > size[0] || top + bottom > size[1]) {
      throw SourceError(file_, "the borders of data-slice overlap");
    }
  }
}

Image Svg::Render(int width, int height) const {
  // New pixels are all zero, so the drawing starts on a transparent ground.
  Image image(width, height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(&image.pixels[0].r, CAIRO_FORMAT_ARGB32,
                                                                 width, height, width * int(sizeof(Pixel)));
  cairo_t* cairo = cairo_create(surface);
  // Each axis has its own factor: 50 by 20 units on 100 by 60 pixels are scaled by 2 and 3.
  cairo_scale(cairo, width / size[0], height / size[1]);
  const RsvgRectangle viewport{0, 0, size[0], size[1]};
  GError* error = nullptr;
  rsvg_handle_render_document(handle_.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  // Finishing the surface completes pending drawing before the pixels are read. The error is
  // checked after the clean-up, so that throwing leaks nothing.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  ThrowIfFailed(error, file_);
  StraightenAlpha(image);
  return image;
}

}  // namespace mg::bake
