/*
 * Sends the typed code to the server and shows the waiting state, then either pays the pack and
 * closes the popup or shows the failure message.
 */
#include "services/signin/gift_code_panel.h"

#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/records/pack.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "meta/rewards/reward_panel_controller.h"
#include "services/api/api_controller.h"
#include "services/api/gift_code.h"
#include "ui/theme/theme.h"

namespace mg {

void GiftCodePanel::Update() {
  // The text is checked about once a second, so the button follows it with a short delay: at three
  // characters it stays off, at four it goes on at the next check.
  if (Time::Now() - timeStamp <= 1) return;
  timeStamp = static_cast<float>(Time::Now());
  redeemBtn->SetInteractable(std::ssize(inputField->GetText()) >= kShortestCode);
}

void GiftCodePanel::OnClickRedeem() {
  // The server counts the code as used once it answers, so the gift is paid even when the panel has gone.
  const Ref<GiftCodePanel> panel = this;
  APIController::Instance()->RedeemGiftCode(
      inputField->GetText(),
      [panel](const Pack& pack) {
        PayGift(pack);
        if (panel) theme::ClosePopup(panel->node(), 0.25f);
      },
      BoundTo(*this, [this](const std::string& message) { OnRedeemFailed(message); }));
  // Steps from the input state to the waiting state, which BuildGiftCodePanel adds right after it.
  stateMachine->Next();
}

void GiftCodePanel::OnRedeemFailed(const std::string& message) {
  stateMachine->ChangeState(*failState);
  failMessage->SetText(message);
  PlaySfx("sfx_error");
}

void GiftCodePanel::PayGift(const Pack& pack) {
  // The pack is paid before the save so that the save contains it, and both come before the reward
  // is shown.
  PayGiftCode(pack);
  Data().SaveData(true);
  RewardPanelController::Spawn(pack);
}

void GiftCodePanel::OnRedeemSuccess(const Pack& pack) {
  PayGift(pack);
  theme::ClosePopup(node(), 0.25f);
}

void GiftCodePanel::OnClickClose() { theme::ClosePopup(node(), 0.25f); }

}  // namespace mg
