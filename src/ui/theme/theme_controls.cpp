/*
 * Builds the buttons, toggles, slider and text field that screens are made of. The button makers
 * all end in MakeButton, which adds the touch area, click sound and face; richer buttons are then
 * layered on simpler ones, a price button being a text button with an icon. Text and price buttons
 * keep their label inside a "Content" node, and OnOneLine changes that node's margins through the
 * label's parent, so this nesting has to stay.
 */
#include "core/audio/button_click_audio.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui/theme/theme.h"

namespace mg::theme {
namespace {

struct ToneLook {
  const char* sprite;
  Color outline;
};

// In the order of Tone.
constexpr ToneLook kTones[] = {{"button_green", kDeepGreen},
                               {"button_orange", Color::Hex(0xa8530f)},
                               {"button_blue", Color::Hex(0x1f5f9e)},
                               {"button_pink", kDeepPink},
                               {"button_purple", Color::Hex(0x63369c)},
                               {"button_red", Color::Hex(0x962626)},
                               {"button_grey", Color::Hex(0x6e655e)},
                               {"button_cream", kClear}};

// The room for what is written on a button, clear of its edge and its lip.
constexpr Insets kButtonMargins{20, 4, 20, 14};
// Used by OnOneLine to turn a text size into the height of one line.
constexpr float kLineHeight = 1.35f;  // Of the text's size.

// Keeps an icon and a label centred as a pair, and lets the label shrink when the pair is too wide.
class IconBeforeLabel : public Component {
 public:
  Ref<Node> icon;
  Ref<Label> label;

  // The label's box is set first, because the width of its text, read next, depends on it. In a
  // room of 400 with an icon of 100 and text 120 wide, the icon claims 112, the label gets 288
  // centred at 56, and the icon goes to -66. The pair then spans -116 to 116. A hidden icon claims
  // nothing and the label has the whole room.
  void Arrange() override {
    const Vec2 room = node().Size();
    const float iconWidth = icon->IsActive() ? icon->size.x * 1.12f : 0;
    label->node().Sized(room.x - iconWidth, room.y).At(iconWidth / 2, 0);
    icon->At((icon->size.x - iconWidth - label->Layout().bounds.Size().x) / 2, 0);
  }
};

void MakeTouchable(Node& node) {
  // Widens the touch area until the shorter side reaches 96: a checkbox of 64 gets 16 on each
  // side. It is worked out once, so the node needs its size before this call.
  node.hitPadding = std::max(0.f, (kTouchTarget - std::min(node.Size().x, node.Size().y)) / 2);
  node.Add<ButtonClickAudio>();
}

Toggle& MakeToggle(Node& node, Node* onLook, Node* offLook) {
  MakeTouchable(node);
  auto& toggle = node.Add<Toggle>();
  toggle.onLook = onLook;
  toggle.offLook = offLook;
  // Set last, so that the looks just assigned match the state.
  toggle.SetOn(false);
  return toggle;
}

}  // namespace

Button& MakeButton(Node& node) {
  MakeTouchable(node);
  auto& button = node.Add<Button>();
  // The face is the node's own image, and Retone uses it without a check.
  button.face = node.Get<Image>();
  return button;
}

Button& TextButton(Node& parent, std::string name, Text text, Tone tone, Vec2 size) {
  const ToneLook& look = kTones[static_cast<int>(tone)];
  Button& button = MakeButton(Card(parent, std::move(name), size, look.sprite));
  button.disabledFace = FindSprite("button_grey");
  const TextStyle style =
      tone == Tone::Cream ? kHeading : TextStyle{0, FontWeight::ExtraBold, kWhite, look.outline, 0.11f};
  Node& content = button.node().AddChild("Content").Fill(kButtonMargins);
  // The text is 0.4 of the button's height, held between 30 and 80: a height of 124 gives 49.6,
  // and 60 gives 30 rather than 24.
  button.label = Write(content, std::move(text), style.Sized(std::clamp(size.y * 0.4f, 30.f, 80.f)));
  button.label->node().Fill();
  return button;
}

Button& PriceButton(Node& parent, std::string name, std::string_view icon, Text text, Tone tone, Vec2 size) {
  Button& button = TextButton(parent, std::move(name), std::move(text), tone, size);
  // IconBeforeLabel sizes and places the label itself, so the label gives up filling its parent
  // for a centred anchor.
  Node& content = *button.label->node().Anchor(anchor::kCentre).Parent();
  button.icon = Picture(content, icon, Vec2(size.y * 0.58f));
  auto& pair = content.Add<IconBeforeLabel>();
  pair.icon = button.icon->node();
  pair.label = button.label;
  return button;
}

// Splits the height that one line leaves over between the top and bottom margins. A button 120
// high with text of 38 has 120 - 18 - 51.3 = 50.7 to spare, so each margin grows by 25.35. Set the
// button's height and text size first. Calling it again does not add up, as it starts from
// kButtonMargins each time.
Button& OnOneLine(Button& button) {
  const float spare =
      button.node().size.y - kButtonMargins.Total().y - button.label->style.size * kLineHeight;
  Insets margins = kButtonMargins;
  margins.top += spare / 2;
  margins.bottom += spare / 2;
  button.label->node().Parent()->Fill(margins);
  return button;
}

// Changes the face, the outline and the icon's greyness; the text keeps the fill colour it was
// made with. Label and icon may be absent.
Button& Retone(Button& button, Tone tone) {
  const ToneLook& look = kTones[static_cast<int>(tone)];
  button.face->SetSprite(look.sprite);
  if (button.label) button.label->style.outlineColor = look.outline;
  if (button.icon) button.icon->grey = tone == Tone::Grey;
  return button;
}

Button& IconButton(Node& parent, std::string name, std::string_view sprite, Vec2 size) {
  Node& node = Picture(parent, sprite, size).node();
  // Picture named the node after its sprite.
  node.name = std::move(name);
  Button& button = MakeButton(node);
  button.icon = button.face;
  return button;
}

Button& TileButton(Node& parent, std::string name, std::string_view icon, Text caption, Vec2 size) {
  Button& button = MakeButton(Card(parent, std::move(name), size));
  button.icon = Picture(button.node(), icon);
  button.icon->node().Fill({16, 14, 16, 62});
  button.label = Write(button.node(), std::move(caption), kCaption);
  // As wide as the frame allows, so that a longer word in another language keeps its size.
  button.label->node().Bottom(40, 20, 6);
  return button;
}

Toggle& Switch(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name)).Sized(132, 72);
  // Each look is a whole switch with its own knob, so changing state swaps pictures and nothing
  // slides.
  const auto look = [&](std::string_view track, float knobX) {
    Node& shown = Picture(node, track).node();
    Picture(shown, "knob").node().At(knobX, 0);
    return &shown;
  };
  return MakeToggle(node, look("switch_on", 30), look("switch_off", -30));
}

Toggle& Checkbox(Node& parent, std::string name) {
  Node& node = Card(parent, std::move(name), {64, 64}, "checkbox");
  // The frame stays in view in both states, so there is no look for off.
  return MakeToggle(node, &Picture(node, "ui_check", {68, 68}).node().At(4, -6), nullptr);
}

Slider& SliderBar(Node& parent, std::string name, float width) {
  auto& slider = parent.AddChild(std::move(name)).Sized(width, 40).Add<Slider>();
  // Makes the bar 40 + 2 * 32 = 104 high to the touch, above the 96 of kTouchTarget.
  slider.node().hitPadding = 32;
  slider.fill = ProgressBar(slider.node(), {width, 40}, "bar_fill_gold");
  slider.knob = Picture(slider.node(), "knob", {76, 76}).node();
  return slider;
}

TextField& Field(Node& parent, std::string name, Text placeholder, Vec2 size, bool multiline) {
  constexpr Insets kMargins{28, 20, 28, 20};
  const TextStyle style = kBody.Aligned(multiline ? anchor::kTopLeft : anchor::kLeft);
  auto& field = Card(parent, std::move(name), size, "field").Add<TextField>();
  field.multiline = multiline;
  // Nothing typed runs past the frame.
  field.node().clips = true;
  field.placeholder =
      Write(field.node(), std::move(placeholder), style.Colored(kSoftInk)).node().Fill(kMargins);
  field.label = Write(field.node(), {}, style);
  // The caret is a child of the label, so it shares the label's margins. Wash makes it fill its
  // parent, and Sized then cuts it to a thin bar a little taller than the text.
  field.caret = Wash(field.label->node().Fill(kMargins), "Caret", kInk).Sized(3, style.size * 1.1f);
  return field;
}

}  // namespace mg::theme
