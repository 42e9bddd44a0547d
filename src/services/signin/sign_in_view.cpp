/*
 * Builds the node trees of the account, gift-code and consent popups and connects their buttons to
 * the controllers. Each builder adds the controller to the popup's root, fills in the references
 * it needs and returns it. The sign-in, delete-account and gift-code popups show one named state
 * at a time. LoginPanelController switches by these names, so a state must be renamed in both
 * places.
 */
#include "services/signin/sign_in_view.h"

#include "engine/host/settings.h"
#include "engine/scene/state_machine.h"
#include "engine/ui/text_field.h"
#include "services/signin/consent_popup.h"
#include "services/signin/gift_code_panel.h"
#include "services/signin/login_panel_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using theme::Tone;

constexpr Vec2 kSize{900, 1040};
constexpr Vec2 kWide{640, 124};
// In a popup 900 wide this leaves 70 on each side of the text.
constexpr float kTextWidth = 760;
constexpr float kRewardIcon = 110;

// Posy in a round frame, above what the state says.
void AddPortrait(Node& state, std::string_view portrait) {
  // The frame's centre is 230 below the top, so it covers 30 to 430 and the lines under it start
  // lower. The picture is 372 high and its centre is 186, half of that, above the frame's bottom,
  // so it stands on the lower edge.
  Node& frame = theme::Card(state, "Portrait", {400, 400}, "well").Anchor(anchor::kTop).At(0, 230);
  frame.clips = true;
  theme::Rays(frame, 700, theme::kCream);
  theme::Picture(frame, portrait, {300, 372}).node().Anchor(anchor::kBottom).At(0, -186);
}

// The y counts downwards from the top to the middle of a box 150 high: at 530 the text has the
// space from 455 to 605.
Label& AddLine(Node& state, Text text, float y, TextStyle style = theme::kBody) {
  Label& label = theme::Write(state, std::move(text), style, {kTextWidth, 150});
  label.node().Anchor(anchor::kTop).At(0, y);
  return label;
}

Button& AddAction(Node& state, std::string name, Text text, Tone tone, float fromBottom) {
  Button& button = theme::TextButton(state, std::move(name), std::move(text), tone, kWide);
  // The distance is given as a positive number and negated here, because y grows downwards.
  button.node().Anchor(anchor::kBottom).At(0, -fromBottom);
  return button;
}

// A question with one answer that acts, and the popup's close button for no.
LoginPanelController& BuildQuestion(Node& parent, const char* name, const char* title, const char* question,
                                    const char* answer, Tone tone, void (LoginPanelController::*act)()) {
  // This popup gets no state machine, so the controller's ChangeState does nothing here, and the
  // answer button calls act directly.
  Popup popup = theme::Popup(parent, name, Key(title), {900, 900});
  auto& panel = popup.root.Add<LoginPanelController>();
  panel.animator = popup.animator;
  AddPortrait(popup.body, "npc_posy_worried");
  AddLine(popup.body, Key(question), 530);
  AddAction(popup.body, "Confirm", Key(answer), tone, 70).OnClick(panel, act);
  popup.close.OnClick(panel, &LoginPanelController::OnClickClose);
  return panel;
}

// A popup of the panel's size whose body shows one state at a time.
struct StatedPanel {
  // Both references point into the popup's nodes, so they hold only as long as the popup exists.
  LoginPanelController& panel;
  StateMachine& machine;
};
StatedPanel BuildStatedPanel(Node& parent, const char* name, const char* title) {
  Popup popup = theme::Popup(parent, name, Key(title), kSize);
  auto& panel = popup.root.Add<LoginPanelController>();
  panel.animator = popup.animator;
  popup.close.OnClick(panel, &LoginPanelController::OnClickClose);
  // The container fills the body, so that the states have the body's whole area for their layout.
  auto& machine = popup.body.AddChild("States").Fill().Add<StateMachine>();
  panel.stateMachine = machine;
  return {panel, machine};
}

// What broke, and the way back to the state where the player asked.
void AddFailState(StateMachine& machine, LoginPanelController& panel, std::string_view back) {
  Node& fail = machine.AddState("FailState");
  AddPortrait(fail, "npc_posy_worried");
  AddLine(fail, Key("txt_login_failed"), 500, theme::kHeading);
  // The line starts empty, and ShowFailReason writes the message into it.
  panel.failMessage = AddLine(fail, {}, 600, theme::kNote);
  // The name is copied into a string because the handler runs long after this call has returned.
  // The machine can be captured by reference, since the button lives inside one of its states.
  AddAction(fail, "TryAgain", Key("txt_try_again"), Tone::Green, 70)
      .OnClick(panel, [&machine, back = std::string(back)] { machine.ChangeState(back); });
}

}  // namespace

LoginPanelController& BuildLoginPanel(Node& parent) {
  auto [panel, machine] = BuildStatedPanel(parent, "LoginPanel", "txt_login_title");
  // Open finds the panel by this flag. Without it a finished or failed Facebook or Apple login
  // would find no panel, and this one would stay in "ProcessingState".
  panel.isSignInPanel = true;

  Node& ask = machine.AddState("LoginState");
  AddPortrait(ask, "npc_posy");
  AddLine(ask, Key("txt_login_pitch"), 510);
  // The parent is moved rather than the returned part, so that the icon and its text stay
  // together.
  theme::Amount(ask, "icon_Gem", Key("txt_login_gift"), theme::kHeading, kRewardIcon)
      .node()
      .Parent()
      ->Anchor(anchor::kTop)
      .At(0, 650);
  // Buttons are 124 high. This one, centred 70 above the bottom, covers 8 to 132, and the one at
  // 200 covers 138 to 262, which leaves a gap of 6.
  AddAction(ask, "LoginFacebook", Key("txt_login_facebook"), Tone::Blue, 70)
      .OnClick(panel, &LoginPanelController::OnClickFacebookLogin);
  // Hidden on this platform; where it shows, it stands above the other.
  AddAction(ask, "LoginApple", Key("txt_login_apple"), Tone::Grey, 200)
      .OnClick(panel, &LoginPanelController::OnClickLoginApple)
      .node()
      .Add<ActiveBtnLoginApple>();

  // There is no button in this state: the outcome of the login moves the panel on, or the player
  // closes the popup.
  Node& processing = machine.AddState("ProcessingState");
  AddPortrait(processing, "npc_posy");
  AddLine(processing, Key("txt_login_processing"), 520, theme::kHeading);

  AddFailState(machine, panel, "LoginState");

  Node& fresh = machine.AddState("NewAccountState");
  AddPortrait(fresh, "npc_posy_happy");
  AddLine(fresh, Key("txt_login_new_account"), 510);
  // The number comes from the constant that OnClickClaim pays out, so the amount shown and the
  // amount paid stay equal.
  theme::Amount(fresh, "icon_Gem", fmt::format("{}", LoginPanelController::kWelcomeGems),
                theme::kHeading.Sized(64), kRewardIcon)
      .node()
      .Parent()
      ->Anchor(anchor::kTop)
      .At(0, 650);
  AddAction(fresh, "Claim", Key("txt_claim"), Tone::Green, 70)
      .OnClick(panel, &LoginPanelController::OnClickClaim);

  // A returning account gets no gift; its button only leads to the reload.
  Node& back = machine.AddState("WelcomeBackState");
  AddPortrait(back, "npc_posy_happy");
  AddLine(back, Key("txt_login_welcome_back"), 510);
  AddAction(back, "Continue", Key("txt_continue"), Tone::Green, 70)
      .OnClick(panel, &LoginPanelController::OnClickContinue);
  return panel;
}

LoginPanelController& BuildLogOutPopup(Node& parent) {
  return BuildQuestion(parent, "LogOutPanel", "txt_setting_log_out", "txt_log_out_question",
                       "txt_setting_log_out", Tone::Orange, &LoginPanelController::OnClickLogOut);
}

LoginPanelController& BuildDeleteAccountPopup(Node& parent) {
  // The panel is not marked as the sign-in panel, so login outcomes pass it by. A failed deletion
  // reaches it through the callback bound in OnBtnDeleteAccountClick.
  auto [panel, machine] = BuildStatedPanel(parent, "DeleteAccountPanel", "txt_setting_delete_account");

  Node& ask = machine.AddState("QuestionState");
  AddPortrait(ask, "npc_posy_worried");
  AddLine(ask, Key("txt_delete_question"), 530);
  AddAction(ask, "Confirm", Key("txt_delete_confirm"), Tone::Red, 70)
      .OnClick(panel, &LoginPanelController::OnBtnDeleteAccountClick);

  Node& processing = machine.AddState("ProcessingState");
  AddPortrait(processing, "npc_posy_worried");
  AddLine(processing, Key("txt_delete_processing"), 520, theme::kHeading);

  // The way back must name a state of this machine, which has no "LoginState".
  AddFailState(machine, panel, "QuestionState");
  return panel;
}

GiftCodePanel& BuildGiftCodePanel(Node& parent) {
  Popup popup = theme::Popup(parent, "GiftCodePanel", Key("txt_setting_gift_code"), {900, 820});
  auto& panel = popup.root.Add<GiftCodePanel>();
  popup.close.OnClick(panel, &GiftCodePanel::OnClickClose);
  Node& states = popup.body.AddChild("States").Fill();
  auto& machine = states.Add<StateMachine>();
  panel.stateMachine = machine;

  Node& input = machine.AddState("InputState");
  theme::Picture(input, "ui_ticket", {200, 200}).node().Anchor(anchor::kTop).At(0, 150);
  AddLine(input, Key("txt_gift_code_hint"), 290);
  // Update reads this field and switches redeemBtn, so both references must be set before the
  // panel's first update.
  panel.inputField = theme::Field(input, "Code", Key("txt_gift_code_placeholder"), {640, 120});
  panel.inputField->node().Anchor(anchor::kTop).At(0, 450);
  panel.redeemBtn = AddAction(input, "Redeem", Key("txt_redeem"), Tone::Green, 70);
  panel.redeemBtn->OnClick(panel, &GiftCodePanel::OnClickRedeem);

  Node& waiting = machine.AddState("WaitingState");
  theme::Picture(waiting, "ui_ticket", {200, 200}).node().Anchor(anchor::kTop).At(0, 150);
  AddLine(waiting, Key("txt_gift_code_checking"), 380, theme::kHeading);

  Node& fail = machine.AddState("FailState");
  // OnRedeemFailed switches to this node itself, not to the state's name, so the reference is
  // needed.
  panel.failState = fail;
  theme::Picture(fail, "ui_warning", {180, 180}).node().Anchor(anchor::kTop).At(0, 160);
  panel.failMessage = AddLine(fail, {}, 360);
  AddAction(fail, "TryAgain", Key("txt_try_again"), Tone::Green, 70).OnClick(panel, [&machine] {
    machine.ChangeState("InputState");
  });
  return panel;
}

GDPRPopup& BuildConsentPopup(Node& parent) {
  Popup popup = theme::Popup(parent, "ConsentPopup", Key("txt_consent_title"), {900, 900});
  auto& consent = popup.root.Add<GDPRPopup>();
  consent.animator = popup.animator;
  // With an empty address the privacy button does nothing, because OnclickPrivacy checks for it.
  consent.privacy = Settings::GetString("policyUrl");
  // With the close button hidden, the player can leave only through Agree or Deny, and both store
  // an answer.
  popup.close.node().SetActive(false);
  theme::Picture(popup.body, "ui_shield", {200, 200}).node().Anchor(anchor::kTop).At(0, 150);
  AddLine(popup.body, Key("txt_consent_question"), 300);
  theme::TextButton(popup.body, "Privacy", Key("txt_privacy"), Tone::Cream, {420, 100})
      .OnClick(consent, &GDPRPopup::OnclickPrivacy)
      .node()
      .Anchor(anchor::kTop)
      .At(0, 480);
  // The two answers are centred 140 apart and are 124 high, which leaves 16 between them.
  AddAction(popup.body, "Agree", Key("txt_consent_agree"), Tone::Green, 200)
      .OnClick(consent, &GDPRPopup::OnClickAgree);
  AddAction(popup.body, "Deny", Key("txt_consent_deny"), Tone::Grey, 60)
      .OnClick(consent, &GDPRPopup::OnClickDeny);
  return consent;
}

}  // namespace mg
