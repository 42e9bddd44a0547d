// The rate-us and feedback popups.
#include "core/audio/button_click_audio.h"
#include "ui/rating/contact.h"
#include "ui/rating/feedback_controller.h"
#include "ui/rating/rate_us_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

// Posy, and what she has to say below her.
void AddPlea(Node& body, std::string_view portrait, Text plea) {
  Node& frame = theme::Card(body, "Portrait", Vec2(0), "well").Top(380, 10, 20);
  // The rays, at 900, and the picture, 410 high, are larger than the frame's 380, so they have to
  // be cut at its edge.
  frame.clips = true;
  theme::Rays(frame, 900, theme::kCream);
  theme::Picture(frame, portrait, {330, 410}).node().Anchor(anchor::kBottom).At(0, -165);
  theme::Write(body, std::move(plea)).node().Top(150, 405, 20);
}

Button& AddAnswer(Node& body, std::string name, Text text, theme::Tone tone) {
  Button& button = theme::TextButton(body, std::move(name), std::move(text), tone, {520, 124});
  // Every answer sits in the same place. The rating popup adds two of them, and ShowStars keeps
  // just one active.
  button.node().Anchor(anchor::kBottom).At(0, -70);
  return button;
}

}  // namespace

// Builds the popup and fills in everything that RateUsController reads. Its Start calls ShowStars,
// which uses all the stars, both sprites and both answer buttons without a check, so each must be
// set here.
RateUsController& BuildRateUs(Node& parent) {
  Popup popup = theme::Popup(parent, "RateUs", Key("txt_rate_title"), {900, 1010});
  auto& panel = popup.root.Add<RateUsController>();
  panel.popUpClip = "sfx_happy";
  panel.storeUrl = StoreUrl();
  // The order matters: ShowStars indexes this pair with a bool, so the unlit star comes first.
  panel.imageMats = {FindSprite("ui_star_empty"), FindSprite("ui_star")};
  AddPlea(popup.body, "npc_posy_happy", Key("txt_rate_question"));

  Node& row = theme::Row(popup.body, 14).Top(130, 565);
  for (int star = 1; star <= RateUsController::kMostStars; ++star) {
    Button& button = theme::IconButton(row, fmt::format("Star{}", star), "ui_star");
    // `star` is captured by value, as the loop variable is gone when the click comes.
    button.OnClick(panel, [&panel, star] { panel.OnClickStar(star); });
    button.node().Get<ButtonClickAudio>()->btnClickAudio = "sfx_star";
    // Stars count from 1 for the player and from 0 in the array: the button Star3 fills stars[2].
    // The icon is kept, not the button, because its sprite is what changes.
    panel.stars[star - 1] = button.icon;
  }
  panel.goBtn = AddAnswer(popup.body, "Rate", Key("txt_rate_go"), theme::Tone::Green)
                    .OnClick(panel, &RateUsController::OnClick5Stars)
                    .node();
  panel.feedBackBtn = AddAnswer(popup.body, "Feedback", Key("txt_rate_feedback"), theme::Tone::Blue)
                          .OnClick(panel, &RateUsController::OnClick4Stars)
                          .node();
  // Closing goes through the controller, so that OnHide also takes the panel off the stack.
  popup.close.OnClick(panel, &RateUsController::OnClickClose);
  return panel;
}

// This controller is a plain Component and not a BasePanel, so the popup never enters the panel
// stack.
FeedbackController& BuildFeedback(Node& parent) {
  Popup popup = theme::Popup(parent, "FeedbackPanel", Key("txt_feedback_title"), {900, 860});
  auto& panel = popup.root.Add<FeedbackController>();
  panel.popUpClip = "sfx_dialog";
  AddPlea(popup.body, "npc_posy_worried", Key("txt_feedback_plea"));
  AddAnswer(popup.body, "SendMail", Key("txt_feedback_send"), theme::Tone::Green)
      .OnClick(panel, &FeedbackController::OnClickSendEmail);
  popup.close.OnClick(panel, &FeedbackController::OnClickClose);
  return panel;
}

}  // namespace mg
