/*
 * Holds UTF-8 text that is edited only at its end. Typing and Backspace each build a new string
 * and hand it to SetText, which updates the label and raises `changed`; Arrange then sets the
 * caret by the label's layout.
 */
#include "engine/ui/text_field.h"

#include "engine/data/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"

namespace mg {

void TextField::SetText(std::string text) {
  text_ = std::move(text);
  label->readsTags = false;
  label->SetText(text_);
  changed();
}

bool TextField::HasFocus() const { return Stage::Current().GetInput().keyboardFocus.Get() == this; }

void TextField::Arrange() {
  if (placeholder) placeholder->SetActive(text_.empty() && !HasFocus());
  // A line too long for the field shows its end, where the typing goes; the field cuts off the start.
  if (!multiline && label) label->style.align.x = label->Layout().overflows ? 1.f : 0.f;
  if (!caret) return;
  caret->SetActive(HasFocus() && std::fmod(Time::RealNow(), 1) < 0.6);
  if (!caret->IsActive()) return;
  const TextLayout& layout = label->Layout();
  // Without a last character the line's centre follows from the alignment: half a line below the
  // top edge at 0, half a line above it at 1.
  Vec2 end = layout.bounds.min + Vec2(0, layout.fontSize * (0.5f - label->style.align.y));
  if (!layout.characters.empty()) {
    const auto& last = layout.characters.back();
    end = {last.pen.x + last.advance * layout.fontSize, layout.bounds.max.y - layout.fontSize / 2};
  }
  caret->Anchor(anchor::kTopLeft).At(end + Vec2(caret->size.x, 0));
}

void TextField::OnPointerClick(const PointerEvent&) { Stage::Current().GetInput().keyboardFocus = this; }

void TextField::OnText(std::string_view utf8) {
  std::string text = text_;
  while (!utf8.empty()) {
    const std::string_view rest = utf8;
    const char32_t character = TakeCharacter(utf8);
    // The bytes this character took are those that have gone from the front of `utf8`.
    const std::string_view bytes = rest.substr(0, rest.size() - utf8.size());
    const bool printable =
        character == '\n' ? multiline : character >= ' ' && character != kReplacementCharacter;
    // A character that does not fit is left out whole, so the limit never splits one.
    if (printable && text.size() + bytes.size() <= maxBytes) text += bytes;
  }
  SetText(std::move(text));
}

void TextField::OnKey(KeyCode key) {
  if (key == KeyCode::Enter) return multiline ? OnText("\n") : submitted();
  if (key != KeyCode::Backspace) return;
  size_t length = text_.size();
  // Steps back over continuation bytes to the first byte of the character: for c3 a9 it passes a9
  // and stops at c3, and both go.
  while (length > 0 && (text_[--length] & 0xc0) == 0x80) {
  }
  SetText(text_.substr(0, length));
}

}  // namespace mg
