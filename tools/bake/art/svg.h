// A parsed drawing with its stylesheet applied. It knows its view box and the baker's own attributes on the
// root element (data-scale and data-slice), and draws itself at any resolution.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "tools/bake/art/image.h"
#include "tools/bake/art/sources.h"

struct _RsvgHandle;

namespace mg::bake {

std::string SvgRendererVersion();

class Svg {
 public:
  // Throws a SourceError when the drawing or its attributes are malformed.
  explicit Svg(const PictureSource& source);

  // Stretches the view box over exactly that many pixels.
  Image Render(int width, int height) const;

  std::array<double, 2> size;
  std::array<double, 2> origin;  // Where the point (0, 0) lies, from the top left.
  std::optional<double> scale;
  std::optional<std::array<double, 4>> slice;  // Left, top, right, bottom.

 private:
  void ReadViewBox();
  void ReadOwnAttributes(const std::string& svg);

  fs::path file_;
  std::shared_ptr<_RsvgHandle> handle_;
};

}  // namespace mg::bake
