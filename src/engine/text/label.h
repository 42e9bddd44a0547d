// Text in its node's rectangle. It wraps at the rectangle's width and shrinks until it fits; a side of
// length 0 is unbounded. <color=#rrggbb>...</color> colours a stretch of it.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/draw/graphic.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace mg {

struct TextStyle {
  float size = 40;
  FontWeight weight = FontWeight::ExtraBold;
  Color color;
  Color outlineColor = kClear;
  float outline = 0;       // As a fraction of the size.
  Vec2 align{0.5f, 0.5f};  // One of the anchors.

  constexpr TextStyle Sized(float newSize) const {
    return {newSize, weight, color, outlineColor, outline, align};
  }
  constexpr TextStyle Colored(Color newColor) const {
    return {size, weight, newColor, outlineColor, outline, align};
  }
  constexpr TextStyle Aligned(Vec2 newAlign) const {
    return {size, weight, color, outlineColor, outline, newAlign};
  }
};

// What a label shows: a fixed text, or a key that follows the language.
struct Text {
  Text(std::string fixed = {}) : value(std::move(fixed)) {}
  Text(const char* fixed) : value(fixed) {}

  std::string value;
  bool isKey = false;
  std::vector<std::string> values;  // For a key's {0}, {1}...: filled again whenever the language changes.
};

inline Text Key(std::string key) {
  Text text(std::move(key));
  text.isKey = true;
  return text;
}

template <class First, class... Rest>
Text Key(std::string key, const First& first, const Rest&... rest) {
  Text text = Key(std::move(key));
  text.values = {fmt::to_string(first), fmt::to_string(rest)...};
  return text;
}

class Label : public Graphic {
 public:
  // Which side of the node follows the text, for labels in a row or a column.
  enum class Grow { None, Width, Height };

  explicit Label(Text text = {}, TextStyle style = {}) : style(style) { SetText(std::move(text)); }

  TextStyle style;
  Grow grow = Grow::None;
  float minScale = 0.5f;  // How far it may shrink.
  bool readsTags = true;
  // Multiplies the colour of each character, as far as the list goes.
  std::vector<Color> characterColors;

  void SetText(Text text);
  // With its tags.
  const std::string& GetText();
  // The characters as they are placed now.
  const TextLayout& Layout();

  void Arrange() override;
  void Draw(Painter& painter) override;

 private:
  struct Shapes {
    GlyphCache::Glyph fill, outline;
  };
  struct Raster {
    int size = 0, outline = 0, generation = 0;
    bool operator==(const Raster&) const = default;
  };

  void Refresh(Vec2 size);
  void Rasterize(GlyphCache& glyphs);
  void DrawPass(Painter& painter, bool outline) const;

  std::string key_;
  std::vector<std::string> keyValues_;
  std::string text_;
  int languageRevision_ = -1;
  bool textChanged_ = true;
  TextLayout layout_;
  TextLayout::Box box_{};
  std::vector<Shapes> shapes_;
  Raster raster_;
  Rect ink_;
};

}  // namespace mg
