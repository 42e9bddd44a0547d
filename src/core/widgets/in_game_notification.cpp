/*
 * Slides one toast in, holds it and slides it out, with `isClosing` and delayed calls taking it
 * from one stage to the next.
 */
#include "core/widgets/in_game_notification.h"

#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr float kShownSeconds = 2.5f;
// Shared by the clips and by the wait before the node is switched off, so that the slide out plays
// to its end.
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void InGameNotification::OnShow(const std::string& text) {
  // The last toast's closing would otherwise take this one with it.
  if (std::exchange(isClosing, false)) StopAllRoutines();
  node().SetActive(true);
  ani->Play("NotiOn");
  txtNotification->SetText(text);
  After(Seconds(kShownSeconds), [this] { OnHide(); });
}

void InGameNotification::OnHide() {
  // A second call while closing must not start the slide out again.
  if (std::exchange(isClosing, true)) return;
  // When called early, this also drops the hide that OnShow has scheduled.
  StopAllRoutines();
  ani->Play("NotiOff");
  After(Seconds(kSlideSeconds), [this] { node().SetActive(false); });
}

InGameNotification& BuildInGameNotification(Node& parent) {
  Node& card = theme::Card(parent, "Notification", {880, 140}).Anchor(anchor::kTop).At(0, 330);
  auto& toast = card.SetSorting(layer::kToast).SetActive(false).Add<InGameNotification>();
  toast.txtNotification = theme::Write(card, {}, theme::kBody, {820, 100});
  toast.ani = card.Add<Animator>();
  toast.ani->AddState("NotiOn")
      .Key(card, Track::Y, {{0, -80}, {kSlideSeconds, 0, Ease::OutBack}})
      .Key(card, Track::Alpha, {{0, 0}, {kSlideSeconds / 2, 1}});
  toast.ani->AddState("NotiOff")
      .Key(card, Track::Y, {{0, 0}, {kSlideSeconds, -80}})
      .Key(card, Track::Alpha, {{0, 1}, {kSlideSeconds, 0}});
  return toast;
}

}  // namespace mg
