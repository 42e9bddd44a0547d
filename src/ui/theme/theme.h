// The look of every screen: colours, text styles, drawing layers, and the pictures, buttons, cards, lists and
// popups that templates are made from. Each function adds a child to `parent` and gives it back, centred, to
// be placed by the caller.
//
//   Popup popup = theme::Popup(parent, "Energy", Key("txt_energy"));
//   theme::Write(popup.body, Key("txt_energy_hint")).node().Top(120);
//   theme::PriceButton(popup.body, "Buy", "icon_Gem", "10").OnClick(panel, &Panel::OnBuy).node().At(0, 200);
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"

namespace mg {

class ParticleSystem;
class ScrollHints;
class ScrollView;
class Slider;
class TextField;
class Toggle;

// Orders for Node::SetSorting. A scene's own content is at 0.
namespace layer {
inline constexpr int kWorld = -100;
inline constexpr int kHud = 10;
inline constexpr int kDraggedItem = 50;
inline constexpr int kPopup = 100;
inline constexpr int kOverPopup = 120;  // Counters that stay in view above a popup.
inline constexpr int kFlight = 150;
inline constexpr int kTutorial = 200;
inline constexpr int kLifted = 219;  // What a tutorial raises above its overlay.
inline constexpr int kDialog = 230;
inline constexpr int kToast = 300;
inline constexpr int kLoading = 400;
inline constexpr int kSystem = 500;  // Ads, the store and other things that are not the game's own.
inline constexpr int kDeveloper = 600;
}  // namespace layer

struct Popup {
  Node& root;   // Covers the screen and dims it. The popup's controller goes here.
  Node& panel;  // The framed card.
  Node& body;   // The room inside the frame, below the title.
  Label& title;
  Button& close;       // Named "Close"; not wired to anything yet.
  Animator& animator;  // On `root`, in real time: "Appear" (plays when shown) and "Disappear".
};

namespace theme {

inline constexpr Color kInk = Color::Hex(0x6b3a24);
inline constexpr Color kSoftInk = Color::Hex(0xa47650);
inline constexpr Color kCream = Color::Hex(0xfff8ea);
inline constexpr Color kSand = Color::Hex(0xf7d8ae);
inline constexpr Color kMint = Color::Hex(0xb2e0d4);
inline constexpr Color kPink = Color::Hex(0xf583a6);
inline constexpr Color kDeepPink = Color::Hex(0xb8456c);
inline constexpr Color kGreen = Color::Hex(0x8bdc52);
inline constexpr Color kDeepGreen = Color::Hex(0x2f7a1c);
inline constexpr Color kGold = Color::Hex(0xffd25e);
inline constexpr Color kRed = Color::Hex(0xe04848);
inline constexpr Color kDim = Color::Hex(0x2a1408, 0.62f);

inline constexpr TextStyle kTitle{54, FontWeight::ExtraBold, kWhite, kDeepPink, 0.1f};
inline constexpr TextStyle kHeading{44, FontWeight::ExtraBold, kInk};
inline constexpr TextStyle kBody{37, FontWeight::SemiBold, kInk};
inline constexpr TextStyle kCaption{31, FontWeight::ExtraBold, kInk};
inline constexpr TextStyle kNote{30, FontWeight::SemiBold, kSoftInk};
inline constexpr TextStyle kOutlined{37, FontWeight::ExtraBold, kWhite, kInk, 0.12f};  // Over pictures.

inline constexpr float kTouchTarget = 96;
inline constexpr Vec2 kButtonSize{380, 124};
inline constexpr Vec2 kPopupSize{920, 1000};
inline constexpr float kPopupCloseSeconds = 0.15f;

enum class Tone { Green, Orange, Blue, Pink, Purple, Red, Grey, Cream };

// ---- Pictures and text.
// A size of 0 is the sprite's own. The node is named after the sprite.
Image& Picture(Node& parent, std::string_view sprite, Vec2 size = Vec2(0));
// A nine-slice: "card", "card_gold", "card_green", "well", "well_green", "well_dark", "pill", "speech"...
Node& Card(Node& parent, std::string name, Vec2 size, std::string_view frame = "card");
// Fills the parent with one colour. Where that is the whole screen under everything, it costs no drawing.
Node& Wash(Node& parent, std::string name, Color color);
// A box of size 0 is unbounded; give every translated text a box, so that it wraps and shrinks.
Label& Write(Node& parent, Text text, TextStyle style = kBody, Vec2 box = Vec2(0));
// A pink title pill. The label's parent is the pill.
Label& Ribbon(Node& parent, Text text, Vec2 size);
// A dark pill with a clock, for countdowns. The label's parent is the pill.
Label& TimerPill(Node& parent, float width = 200);
// An icon and an amount, side by side. The label's parent holds both. The icon is as tall as a line of the
// text unless `iconSize` says otherwise, as for a reward.
Label& Amount(Node& parent, std::string_view icon, Text amount, TextStyle style = kHeading,
              float iconSize = 0);
// A bar whose `fillAmount` the caller sets. The image's parent is the track.
Image& ProgressBar(Node& parent, Vec2 size, std::string_view fill = "bar_fill");
// A gently beating red mark on the parent's top right corner, hidden at first.
Node& AlertBadge(Node& parent);
// The same with a number. The label's parent is the badge.
Label& CountBadge(Node& parent);

// ---- Controls. All press, click and are at least a fingertip large.
// Makes any node a button.
Button& MakeButton(Node& node);
Button& TextButton(Node& parent, std::string name, Text text, Tone tone = Tone::Green,
                   Vec2 size = kButtonSize);
// An icon before the text: a price, or "ui_video" for a rewarded video.
Button& PriceButton(Node& parent, std::string name, std::string_view icon, Text text, Tone tone = Tone::Green,
                    Vec2 size = kButtonSize);
// Gives a text or price button's text room for one line, which shrinks to fit rather than wrapping.
Button& OnOneLine(Button& button);
// Gives a text or price button the face of another tone; a grey one also greys its icon.
Button& Retone(Button& button, Tone tone);
// Nothing but a picture.
Button& IconButton(Node& parent, std::string name, std::string_view sprite, Vec2 size = Vec2(0));
// A card with an icon above a caption, like those in the corners of the two main screens.
Button& TileButton(Node& parent, std::string name, std::string_view icon, Text caption,
                   Vec2 size = {176, 190});
Toggle& Switch(Node& parent, std::string name);
Toggle& Checkbox(Node& parent, std::string name);
Slider& SliderBar(Node& parent, std::string name, float width);
TextField& Field(Node& parent, std::string name, Text placeholder, Vec2 size, bool multiline = false);

// ---- Lists. Each gives the node that the entries are added to.
Node& Row(Node& parent, float spacing = 16, Vec2 align = anchor::kCentre);     // Fills the parent.
Node& Column(Node& parent, float spacing = 16, Vec2 align = anchor::kCentre);  // Fills the parent.
// The scroll view is on the content's parent, which fills `parent`.
Node& ScrollColumn(Node& parent, float spacing = 16);
Node& ScrollRow(Node& parent, float spacing = 16);
Node& ScrollGrid(Node& parent, int columns, Vec2 cellSize, Vec2 spacing = Vec2(16));
// Arrows on the left and right edges of `frame` while a horizontal list has more that way; a tap turns a
// page.
ScrollHints& SideArrows(Node& frame, ScrollView& scroll);

// ---- Popups.
mg::Popup Popup(Node& parent, std::string name, Text title, Vec2 size = kPopupSize);
// The dimmed, touch-blocking root of a popup that has a frame of its own. It has the popup's animator, which
// moves the child named "Panel" that this gives.
Node& Overlay(Node& parent, std::string name, Vec2 panelSize, int order = layer::kPopup);
// Plays "Disappear", takes no more taps, and destroys the popup after `seconds` of real time.
void ClosePopup(Node& root, float seconds = kPopupCloseSeconds);

// ---- Flourishes.
// Slowly turning rays, to put behind a prize.
Node& Rays(Node& parent, float size, Color color = kGold);
// Both play whenever they are shown, in real time.
ParticleSystem& Sparkles(Node& parent, Vec2 area);
ParticleSystem& Confetti(Node& parent);

}  // namespace theme
}  // namespace mg
