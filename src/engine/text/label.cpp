/*
 * Draws text as quads from the shared glyph atlas, redoing as little as it can. GetText fetches a
 * key's text again when the language revision moves, Refresh lays it out when the text or the box
 * differs, and Rasterize fetches glyphs when their raster size, outline or atlas generation
 * differs. They must run in this order, since each works on the result of the one before. shapes_
 * runs parallel to the characters of the layout.
 */
#include "engine/text/label.h"

#include "engine/scene/stage.h"
#include "engine/text/localization.h"

namespace mg {

void Label::SetText(Text text) {
  if (text.isKey) {
    key_ = std::move(text.value);
    keyValues_ = std::move(text.values);
    // Revisions count up from 0, so -1 matches none and GetText looks the key up at once.
    languageRevision_ = -1;
    GetText();
    return;
  }
  key_.clear();
  // Keeps a change that has not been laid out yet, and must compare before the text is moved away.
  textChanged_ |= text.value != text_;
  text_ = std::move(text.value);
}

const std::string& Label::GetText() {
  if (!key_.empty() && languageRevision_ != Localization::Revision()) {
    languageRevision_ = Localization::Revision();
    text_ = keyValues_.empty() ? Loc(key_) : FillPlaceholders(Loc(key_), keyValues_);
    textChanged_ = true;
  }
  return text_;
}

const TextLayout& Label::Layout() {
  Refresh(node().Size());
  return layout_;
}

void Label::Arrange() {
  if (grow == Grow::None) return;
  const int axis = grow == Grow::Width ? 0 : 1;
  node().size[axis] = Layout().bounds.Size()[axis];
}

void Label::Draw(Painter& painter) {
  Refresh(painter.rect.Size());
  if (layout_.characters.empty()) return;
  auto& glyphs = Stage::Current().Shared<GlyphCache>();
  // An unbounded side was laid out with no length; the text is aligned in the real one here.
  painter.transform.origin =
      painter.transform(painter.rect.min + (painter.rect.Size() - box_.size) * style.align);
  // Tested before rasterising, so a label outside the clip puts no glyphs into the atlas. The
  // margin is for ink beyond the layout's bounds: size 40 with outline 0.1 gives 12.
  const float overhang = layout_.fontSize * (0.2f + style.outline);
  if (!painter.transform.Bounds(layout_.bounds.Inset(Insets::All(-overhang))).Overlaps(painter.clip)) return;
  Rasterize(glyphs);
  // By the ink alone: a generous box would overlap the neighbours and cost them draw calls.
  if (ink_.IsEmpty() || !painter.Begin(glyphs.Atlas(), ink_)) return;
  // The outlines of all characters go first, so that none covers a neighbour's fill.
  if (style.outline > 0) DrawPass(painter, true);
  DrawPass(painter, false);
}

void Label::Refresh(Vec2 size) {
  GetText();
  // The growing side is laid out unbounded; otherwise the length that Arrange wrote last time
  // would limit the text now.
  if (grow != Grow::None) size[grow == Grow::Width ? 0 : 1] = 0;
  const TextLayout::Box box{glm::max(size, Vec2(0)), style.align, style.size, style.size * minScale};
  if (!textChanged_ && box == box_) return;
  // When just the box has changed, the characters are kept and only placed again.
  if (std::exchange(textChanged_, false)) layout_.SetText(text_, style.weight, readsTags);
  box_ = box;
  layout_.Place(box);
  // Size 0 is one that RasterSize never gives, so the next Rasterize is sure to run in full.
  raster_ = {};
}

void Label::Rasterize(GlyphCache& glyphs) {
  const int size = GlyphCache::RasterSize(layout_.fontSize * Stage::Current().PixelScale());
  // The outline is rounded up to whole texels: 0.1 at size 44 gives 5. The generation is read
  // before any glyph is fetched, so a wipe during the loop leaves this key out of date and the
  // next call fetches again.
  const Raster raster{size, static_cast<int>(std::ceil(style.outline * size)), glyphs.Generation()};
  if (raster == raster_) return;
  raster_ = raster;
  shapes_.assign(layout_.characters.size(), {});
  // Inside out, so that the first visible glyph sets both corners.
  ink_ = {Vec2(INFINITY), Vec2(-INFINITY)};
  for (size_t i = 0; i < shapes_.size(); ++i) {
    const auto& character = layout_.characters[i];
    if (!character.IsVisible()) continue;
    shapes_[i].fill = glyphs.Get(style.weight, character.code, size, 0);
    if (raster.outline > 0)
      shapes_[i].outline = glyphs.Get(style.weight, character.code, size, raster.outline);
    const Rect& box = (raster.outline > 0 ? shapes_[i].outline : shapes_[i].fill).box;
    ink_.min = glm::min(ink_.min, character.pen + box.min * layout_.fontSize);
    ink_.max = glm::max(ink_.max, character.pen + box.max * layout_.fontSize);
  }
}

void Label::DrawPass(Painter& painter, bool outline) const {
  for (size_t i = 0; i < shapes_.size(); ++i) {
    const auto& character = layout_.characters[i];
    if (!character.IsVisible()) continue;
    // The outline fades with the text: alpha 0.8 under a text alpha of 0.5 gives 0.4. Colour tags
    // affect the fill alone.
    Color color = outline ? style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a)
                          : character.color.value_or(style.color);
    // The index counts blanks and line breaks too, but not tags that were read.
    if (i < characterColors.size()) color = color * characterColors[i];
    const GlyphCache::Glyph& glyph = outline ? shapes_[i].outline : shapes_[i].fill;
    painter.Quad(
        {character.pen + glyph.box.min * layout_.fontSize, character.pen + glyph.box.max * layout_.fontSize},
        glyph.uv, color);
  }
}

}  // namespace mg
