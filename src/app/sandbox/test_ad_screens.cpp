/*
 * Builds the sandbox's test ad and consent form on the stage's persistent node and reports how
 * each was left. A TestAd counts down in real time, then shows its Continue button. That button
 * and the close button both lead to TestAd::Close, which tells the caller whether the countdown
 * had ended. TestAdScreens holds the ad's node until that report, and IsAdShowing rests on it.
 */
#include "app/sandbox/test_ad_screens.h"

#include "core/audio/audio_controller.h"
#include "engine/draw/particles.h"
#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr Color kBackdrop = Color::Hex(0x27335c);
constexpr Color kBackdropGlow = Color::Hex(0x6fb8f0, 0.35f);
constexpr TextStyle kAdText = theme::kBody.Sized(42).Colored(kWhite);

// In the order of TestAdKind.
constexpr const char* kKindKeys[] = {"txt_test_ad_rewarded", "txt_test_ad_interstitial",
                                     "txt_test_ad_app_open"};

class TestAd : public Component {
 public:
  bool hasReward = false;
  double seconds = 0;
  // Receives true only if the countdown ran to its end. Close empties it, so it is called at most
  // once.
  std::function<void(bool)> closed;
  Ref<Label> status;
  Ref<Image> progress;
  Ref<Node> continueButton;

  void Close() {
    theme::ClosePopup(node());
    // Otherwise a countdown still under way could go on to mark the ad finished and play its sound
    // after it was left.
    StopAllRoutines();
    // Taking the function out before the call means a second press, while the popup is closing,
    // reports nothing.
    if (const auto report = std::exchange(closed, {})) report(finished_);
  }

 private:
  void Start() override { StartRoutine(Play()); }

  Routine Play() {
    for (double played = 0; played < seconds; played += Time::RealDelta()) {
      // Rounded up, so the text never reaches 0: with 5 seconds it starts at 5, and after 4.2 it
      // shows 1. A length of 0 skips the loop and finishes at once.
      const int left = static_cast<int>(std::ceil(seconds - played));
      status->SetText(Loc(hasReward ? "txt_test_ad_reward_in" : "txt_test_ad_ends_in", left));
      progress->fillAmount = static_cast<float>(played / seconds);
      co_await NextFrame();
    }
    // Set nowhere else, so closing the ad earlier reports false and earns no reward.
    finished_ = true;
    progress->fillAmount = 1;
    status->SetText(Key(hasReward ? "txt_test_ad_earned" : "txt_test_ad_ended"));
    continueButton->SetActive(true);
    if (hasReward) PlaySfx("sfx_star");
  }

  bool finished_ = false;
};

void AddPoster(Node& panel, TestAdKind kind) {
  Node& poster = panel.AddChild("Poster").At(0, -220);
  theme::Rays(poster, 1300, kBackdropGlow);
  Node& picture = theme::Picture(poster, "test_ad_set").node();
  auto& animator = picture.Add<Animator>();
  animator.realTime = true;
  animator.AddState("Idle").Loop().Key(picture, Track::Rotation, {{0, -3}, {1, 3}, {2, -3}});
  theme::Sparkles(poster, {760, 620});
  theme::Ribbon(panel, Key("txt_test_ad"), {560, 120}).node().Parent()->At(0, -660);
  // The kind's value is the index into kKindKeys, so a new kind needs its key there, in the same
  // position.
  theme::Write(panel, Key(kKindKeys[static_cast<int>(kind)]), kAdText, {860, 190}).node().At(0, 190);
}

TestAd& BuildTestAd(Node& parent, TestAdKind kind, double seconds, std::function<void(bool)> closed) {
  Node& panel = theme::Overlay(parent, "TestAd", kReferenceSize, layer::kSystem);
  // Overlay returns the inner panel. The component goes on its parent, which also holds the dimmed
  // backdrop, so that closing the component's node takes the whole ad away.
  Node& root = *panel.Parent();
  root.Find("Dim")->Get<Image>()->color = kBackdrop;
  AddPoster(panel, kind);

  auto& ad = root.Add<TestAd>();
  ad.hasReward = kind == TestAdKind::Rewarded;
  ad.seconds = seconds;
  ad.closed = std::move(closed);
  ad.progress = theme::ProgressBar(panel, {760, 40}, "bar_fill_gold");
  ad.progress->node().Parent()->At(0, 370);
  ad.status = theme::Write(panel, {}, theme::kHeading.Colored(theme::kGold), {860, 70});
  ad.status->node().At(0, 450);
  // Stays hidden until Play has run out; the close button below works from the start.
  ad.continueButton = theme::TextButton(panel, "Continue", Key("txt_test_ad_continue"))
                          .OnClick(ad, &TestAd::Close)
                          .node()
                          .At(0, 620)
                          .SetActive(false);
  theme::IconButton(panel, "Close", "button_close")
      .OnClick(ad, &TestAd::Close)
      .node()
      .Anchor(anchor::kTopRight)
      .At(-90, 110);
  return ad;
}

Node& BuildConsentForm(Node& parent, std::function<void(bool)> answered) {
  const Popup popup = theme::Popup(parent, "ConsentForm", Key("txt_test_consent"), {900, 860});
  popup.root.SetSorting(layer::kSystem);
  theme::Picture(popup.body, "ui_shield", {200, 200}).node().Anchor(anchor::kTop).At(0, 120);
  theme::Write(popup.body, Key("txt_test_consent_body")).node().Top(300, 240, 20);

  // This lambda is used only within the function and may refer to its locals. The click handler
  // lives on with the button, so it copies the callback and refers to the root node itself, not to
  // the local popup.
  const auto answerWith = [&](Button& button, bool accepted) -> Node& {
    return button
        .OnClick(popup.root,
                 [&root = popup.root, answered, accepted] {
                   theme::ClosePopup(root);
                   answered(accepted);
                 })
        .node();
  };
  // Closing the form counts as declining, so the caller gets an answer on each of the three ways
  // out.
  answerWith(popup.close, false);
  answerWith(theme::TextButton(popup.body, "Decline", Key("txt_test_consent_decline"), theme::Tone::Cream),
             false)
      .Anchor(anchor::kBottom)
      .At(-205, -80);
  answerWith(theme::TextButton(popup.body, "Accept", Key("txt_test_consent_accept")), true)
      .Anchor(anchor::kBottom)
      .At(205, -80);
  return popup.root;
}

}  // namespace

void TestAdScreens::ShowAd(TestAdKind kind, double seconds, std::function<void(bool)> closed) {
  const auto onClosed = [this, closed](bool finished) {
    // Cleared before the caller hears of it, so that IsAdShowing is already false then, and an ad
    // opened from within the callback does not lose its reference afterwards.
    ad_ = nullptr;
    closed(finished);
  };
  ad_ = Instantiate(BuildTestAd, Stage::Current().Persistent(), kind, seconds, onClosed).node();
}

void TestAdScreens::ShowConsentForm(std::function<void(bool)> answered) {
  Instantiate(BuildConsentForm, Stage::Current().Persistent(), std::move(answered));
}

}  // namespace mg
