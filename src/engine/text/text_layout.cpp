/*
 * Turns tagged text into characters, then breaks them into lines and places them in a box. SetText
 * has to come first: it stores each advance as a fraction of the font size, so Place can try one
 * size after another without measuring again. Place starts from the box's full size each time, so
 * the same characters can be placed anew in another box. SetText needs a current Stage, whose
 * shared GlyphCache gives the advances.
 */
#include "engine/text/text_layout.h"

#include <charconv>
#include <span>

#include "engine/data/utf8.h"
#include "engine/scene/stage.h"
#include "engine/text/glyph_cache.h"

namespace mg {
namespace {

using Character = TextLayout::Character;

// As fractions of the font size.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.865f;  // Puts capitals in the middle of a line's box.
constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.5f;  // Pixels.

// Takes a colour tag off the front of `text`, if one stands there.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
  constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
  if (text.starts_with(kClose)) {
    // Tags do not nest: a closing tag drops the colour altogether and does not return to an outer
    // one.
    color.reset();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  uint32_t rgb = 0;
  // Parsing stops at the first character that is no hex digit, and the length check then asks for
  // exactly six digits and a '>'. Thus <color=#fff> is no tag and is shown as text.
  const char* end = std::from_chars(text.data() + kOpen.size(), text.data() + text.size(), rgb, 16).ptr;
  const size_t length = end - text.data();
  if (length != kOpen.size() + 6 || !text.substr(length).starts_with('>')) return false;
  color = Color::Hex(rgb);
  text.remove_prefix(length + 1);
  return true;
}

struct Line {
  size_t length;  // With the blank or line break that ends it.
  float width;    // Without.
};

// Breaks at blanks only: a word too long for the line makes the text shrink instead.
Line NextLine(std::span<const Character> rest, float maxWidth) {
  std::optional<Line> atLastBlank;
  float width = 0;
  // With advances of 0.5 and a limit of 2.2, "ab cd" reaches 2.5 at the d, so the line goes back
  // to the blank: length 3, width 1.
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].code == '\n') return {i + 1, width};
    if (rest[i].code == ' ') atLastBlank = {i + 1, width};
    width += rest[i].advance;
    if (width > maxWidth && atLastBlank) return *atLastBlank;
  }
  return {rest.size(), width};
}

template <class Visit>
void ForEachLine(std::span<Character> rest, float maxWidth, Visit visit) {
  // Each line takes at least one character, so this ends. Empty text has no lines, and a line
  // break at the very end adds no empty one.
  while (!rest.empty()) {
    const Line line = NextLine(rest, maxWidth);
    visit(rest.first(line.length), line.width);
    rest = rest.subspan(line.length);
  }
}

}  // namespace

void TextLayout::SetText(std::string_view text, FontWeight weight, bool readTags) {
  auto& glyphs = Stage::Current().Shared<GlyphCache>();
  characters.clear();
  std::optional<Color> color;
  while (!text.empty()) {
    if (readTags && TakeTag(text, color)) continue;
    const char32_t code = TakeCharacter(text);
    characters.push_back({code, color, code == '\n' ? 0 : glyphs.Advance(weight, code)});
  }
}

void TextLayout::Place(const Box& box) {
  // The slack keeps rounding from wrapping or shrinking text in a box of exactly its own size.
  const Vec2 room(box.size.x > 0 ? box.size.x + kSlack : INFINITY,
                  box.size.y > 0 ? box.size.y + kSlack : INFINITY);
  Vec2 extent;
  // Lines are broken afresh at each size, since smaller text fits more on a line: 40, 38, 36.1 and
  // so on. The last try is at the minimum, and overflows stays true if even that is too big.
  for (fontSize = box.fontSize;; fontSize = std::max(fontSize * kShrinkStep, box.minFontSize)) {
    // The last line counts as one font size instead of 1.25, so two lines at 40 take 90. Without
    // lines this stays negative, hence the clamp below.
    extent = {0, (1 - kLineHeight) * fontSize};
    ForEachLine(characters, room.x / fontSize, [&](auto, float width) {
      extent = {std::max(extent.x, width * fontSize), extent.y + kLineHeight * fontSize};
    });
    extent.y = std::max(extent.y, 0.f);
    overflows = extent.x > room.x || extent.y > room.y;
    if (!overflows || fontSize <= box.minFontSize) break;
  }

  // On an unbounded side the box size is 0, so the text lies around the origin: an extent of 100
  // centred starts at -50.
  bounds.min = (box.size - extent) * box.align;
  bounds.max = bounds.min + extent;
  float baseline = bounds.min.y + kBaseline * fontSize;
  // The same width and font size as in the last try, so the lines break just where they were
  // measured.
  ForEachLine(characters, room.x / fontSize, [&](std::span<Character> line, float width) {
    float x = (box.size.x - width * fontSize) * box.align.x;
    for (Character& character : line) {
      character.pen = {x, baseline};
      x += character.advance * fontSize;
    }
    baseline += kLineHeight * fontSize;
  });
}

}  // namespace mg
