#include "monetization/daily_pack/starter_pack_controller.h"

#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "core/helpers/tool_helper.h"
#include "engine/text/label.h"
#include "monetization/daily_pack/daily_pack_draw.h"
#include "monetization/daily_pack/daily_pack_panel_controller.h"
#include "monetization/packs/purchase_button.h"

namespace mg {
namespace {

// Where the shown boxes stand along their cells' "scroll" state.
constexpr float kSlotPositions[] = {1 / 6.f, 3 / 6.f, 5 / 6.f};

}  // namespace

void StarterPackController::Start() {
  Subscribe(*this, {Msg::OnBuyDailyPack});
  // A tap anywhere on a box that is for sale buys it, as its button does.
  Context->OnCellClicked = BoundTo(*this, [this](int index) {
    Context->SelectedIndex = index;
    if (index < 0 || index >= std::ssize(packsActive) || !packsActive[index]) return;
    Node& box = packsActive[index]->node();
    if (auto* buy = box.GetInChildren<PurchaseButton>(); buy && box.Find("Offer")->IsActive())
      buy->Purchase();
  });
  Init();
}

void StarterPackController::Handle(const Message&) { Init(); }

// The buttons hear of it too, and the panel renews through the same message.
void StarterPackController::PackUpdate() { Broadcast(Msg::OnBuyDailyPack); }

BoxElement* StarterPackController::GetBoxElement(const std::string& Name) const {
  for (const auto* pool : {&pool1, &pool2, &pool3}) {
    for (const Ref<BoxElement>& cell : *pool) {
      if (cell && cell->node().name == Name) return cell.Get();
    }
  }
  return pool1.empty() ? nullptr : pool1.front().Get();
}

void StarterPackController::Init() {
  countdown_.Stop();
  countdown_ = StartRoutine(CountDown());
  for (const Ref<BoxElement>& cell : packsActive) {
    if (cell) cell->SetVisible(false);
  }
  packsActive.clear();

  const PackStaterData draw =
      daily_pack::DayDraw(daily_pack::CataloguePools(), Data().Level(), daily_pack::kPanelDepths);
  if (!daily_pack::CanBuyOne(draw)) {
    // Everything is bought: nothing is left to show.
    if (auto* panel = node().Get<DailyPackPanelController>()) return panel->OnHide();
    node().SetActive(false);
    return;
  }
  for (size_t slot = 0; slot < draw.Pack.size() && slot < std::size(kSlotPositions); ++slot) {
    BoxElement* cell = GetBoxElement(draw.Pack[slot].Key);
    if (!cell) continue;
    cell->Index = static_cast<int>(slot);
    cell->SetVisible(true);
    cell->UpdatePosition(kSlotPositions[slot]);
    cell->node().Find("Bought")->SetActive(draw.Pack[slot].Value != daily_pack::kForSale);
    cell->node().Find("Offer")->SetActive(draw.Pack[slot].Value == daily_pack::kForSale);
    packsActive.emplace_back(*cell);
  }
  for (const Ref<BoxElement>& cell : packsActive) cell->SetupContext(Context);
}

Routine StarterPackController::CountDown() {
  const double target = daily_pack::RenewalTarget(ToolHelper::ConvertToUnixTimeNow());
  while (true) {
    const double left = target - ToolHelper::ConvertToUnixTimeNow();
    if (left <= 0) break;
    countdownText->SetText(daily_pack::CountdownText(left));
    co_await RealSeconds(1);
  }
  // Renewing restarts this routine, so it is done from outside it.
  After(NextFrame(), [this] { PackUpdate(); });
}

}  // namespace mg
