// Turns marked-up UTF-8 into characters placed on lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace mg {

enum class FontWeight;

struct TextLayout {
  struct Character {
    char32_t code;
    std::optional<Color> color;  // From a <color=#rrggbb>...</color> tag.
    float advance = 0;           // As a fraction of the font size.
    Vec2 pen{0};                 // On the baseline, from the top left of the box.

    bool IsVisible() const { return code != ' ' && code != '\n'; }
  };
  struct Box {
    Vec2 size;   // A side of 0 is unbounded; lines wrap at a bounded width.
    Vec2 align;  // From 0 (left, top) to 1 (right, bottom).
    float fontSize;
    float minFontSize;  // The text shrinks to fit, down to this.
    bool operator==(const Box&) const = default;
  };

  // Bytes that are not UTF-8 become U+FFFD.
  void SetText(std::string_view text, FontWeight weight, bool readTags);
  void Place(const Box& box);

  std::vector<Character> characters;
  float fontSize = 0;
  Rect bounds;
  bool overflows = false;
};

}  // namespace mg
