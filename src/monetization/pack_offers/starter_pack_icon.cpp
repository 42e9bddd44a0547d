/*
 * Chooses among the paid offers by level, purchases and saved time stamps, and opens their panels.
 * A starter pack goes before the ladder of progress packs. ShowButtons is the hub on the home
 * screen: enabling, data changes, a return from pause and the end of a countdown lead to it, and
 * it moves the ladder on, picks the button and restarts the clock. The mini, inventory and item
 * offers leave the buttons alone.
 */
#include "monetization/pack_offers/starter_pack_icon.h"

#include <algorithm>

#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/widgets/callback_when_close.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "meta/orders/daily_tasks_manager.h"
#include "monetization/pack_offers/pack_offers_view.h"
#include "monetization/packs/iap_pack_helper.h"
#include "monetization/packs/pack_count_down.h"
#include "monetization/packs/pack_item_controller.h"
#include "services/firebase/parse_table.h"

namespace mg {
namespace {

constexpr double kAutoOpenDelay = 0.15;
constexpr char kDefaultMiniPack[] = "mini_default";

bool IsProgressPackRunning() { return Data().GetGameData().ProgressPackTimeStamp != GameData::kNone; }

std::optional<std::string> ProgressPackId(int row) {
  const std::vector<KeyValue> rows = ProgressPackRows();
  if (row < 0 || row >= std::ssize(rows)) return std::nullopt;
  return rows[row].Value;
}

// Ends a row that has run out, and starts the next one when none runs and the level allows it.
void AdvanceProgressLadder() {
  GameData& save = Data().GetGameData();
  if (IsProgressPackRunning()) {
    // A row started at 1000 runs up to and including 1000 + 259200 = 260200, and ends after that.
    if (save.ProgressPackTimeStamp + pack_clock::kProgressLifeTime >= GameNow()) return;
    save.ProgressPackTimeStamp = GameData::kNone;
    Data().SaveData();
  }
  const std::vector<KeyValue> rows = ProgressPackRows();
  // CurrentProgressPack is kept when a row ends, so the search goes on from the row after it. Past
  // the last row, or below the next row's level, nothing starts.
  const int next = save.CurrentProgressPack + 1;
  if (next < 0 || next >= std::ssize(rows) || save.Level < rows[next].GetKeyToInt()) return;
  save.CurrentProgressPack = next;
  save.ProgressPackTimeStamp = GameNow();
  Data().SaveData();
}

}  // namespace

std::vector<KeyValue> ProgressPackRows() {
  return ParseShippedTable<std::vector<KeyValue>>("ProgressPackConfig");
}

// Bounds of 10, 20, 30, 40 and 50 put a cost of 10 in tier 0, 20 in tier 1, 39 in tier 2 and 40 to
// 50 in tier 4. A cost of 9 or 51, or fewer than five bounds, gives no tier.
std::optional<int> ItemPackTier(int cost, const std::vector<int>& bounds) {
  if (bounds.size() < 5 || cost < bounds[0] || cost > bounds[4]) return std::nullopt;
  for (int tier = 0; tier < 3; ++tier) {
    if (cost < bounds[tier + 1]) return tier;
  }
  return 4;  // The dearest band skips tier 3.
}

bool StarterPackIcon::IsStarterPackActive() const {
  return Data().Level() >= kFirstOfferLevel &&
         std::ranges::none_of(packIds, [](const std::string& id) { return Data().IsBuyIAPPack(id); });
}

bool StarterPackIcon::IsPackActive() const { return IsStarterPackActive() || IsProgressPackRunning(); }

// Answers whether the id is a product of the ladder, not whether it was bought. PackController
// uses it to end the running row.
bool StarterPackIcon::IsBuyProgressPack(const std::string& pId) {
  return std::ranges::count(ProgressPackRows(), pId, &KeyValue::Value) > 0;
}

// The second pack is due once more than the first one's lifetime has passed; at exactly the
// lifetime it is still the first. A first pack that the catalogue lacks keeps the answer at 0.
int StarterPackIcon::GetActivePack() const {
  const double start = Data().GetTimeStamp(IAPPackHelper::GetTimeStampKey(packIds[0]));
  const Pack* first = IAPPackHelper::GetPack(packIds[0]);
  if (start == GameData::kNone || !first) return 0;
  // By the game clock, which made the stamp, as the button's countdown is.
  return GameNow() - start > first->packLifeTime ? 1 : 0;
}

void StarterPackIcon::OnClick(std::function<void()> callbackWhenClose) {
  Node* panel = nullptr;
  if (IsStarterPackActive()) {
    const int active = GetActivePack();
    panel =
        &Instantiate(BuildStarterPackPanel, ActiveScene(), packIds[active], saleValues[active], active > 0);
    // The running countdown holds a reference to packLifeTime, so this also sets the home button's
    // clock right.
    packLifeTime = pack_clock::SecondsLeft(packIds[active], GameNow(), true);
  } else if (IsProgressPackRunning()) {
    panel = OpenProgressPack(Data().GetGameData().CurrentProgressPack);
    packLifeTime = pack_clock::ProgressSecondsLeft(GameNow());
  }
  // With no panel opened, the callback is dropped and not called.
  if (panel && callbackWhenClose)
    panel->Get<CallbackWhenClose>()->SetActionAfterClose(std::move(callbackWhenClose));
}

void StarterPackIcon::OnBtnProgressPackClick(int packNo) { OpenProgressPack(packNo); }

Node* StarterPackIcon::OpenProgressPack(int row) {
  const auto id = ProgressPackId(row);
  return id ? &Instantiate(BuildProgressPackPanel, ActiveScene(), *id) : nullptr;
}

void StarterPackIcon::CheckOpenPanelStater() {
  AfterEvenIfHidden(RealSeconds(kAutoOpenDelay), [this] {
    if (Prefs::GetInt(SHOULD_OPEN_STARTER) != 1) return;
    // Cleared before the check, so one request opens at most one panel and none is left over for
    // later.
    Prefs::SetInt(SHOULD_OPEN_STARTER, 0);
    if (IsStarterPackActive()) OnClick();
  });
}

bool StarterPackIcon::SpwanMiniPack(Node& parent) {
  std::string id = kDefaultMiniPack;
  int sale = 0;
  if (IsStarterPackActive()) {
    const int active = GetActivePack();
    id = packIds[active];
    sale = saleValues[active];
  } else if (IsProgressPackRunning()) {
    id = ProgressPackId(Data().GetGameData().CurrentProgressPack).value_or(id);
  } else if (Data().Level() < kFirstOfferLevel) {
    return false;
  }
  // A panel that is hidden and shown again asks again.
  for (PackController* earlier : parent.GetAllInChildren<PackController>(true)) earlier->node().Destroy();
  Instantiate(BuildMiniPack, parent, id, sale);
  return true;
}

void StarterPackIcon::SpawnInventoryPack() {
  DataController& data = Data();
  if (data.Level() < kFirstOfferLevel) return;
  if (GameNow() < data.inventoryPackTimeStamp + IAPPackHelper::GetInventoryOfferCooldown()) return;
  data.inventoryPackTimeStamp = GameNow();
  const auto unbought =
      std::ranges::find_if(inventoryPackIds, [&](const std::string& id) { return !data.IsBuyIAPPack(id); });
  Instantiate(BuildInventoryPackPanel, ActiveScene(),
              unbought == inventoryPackIds.end() ? inventoryPackIds.back() : *unbought);
}

void StarterPackIcon::SpawnItemPack(const ItemDataBase& idb) {
  DataController& data = Data();
  if (GameNow() < data.itemPackTimeStamp + IAPPackHelper::GetItemOfferCooldown()) return;
  if (!DailyTasksManager::Instance()->IsMainTaskRequiredItemTypeID(idb.ItemTypeID)) return;
  const std::optional<int> tier = ItemPackTier(idb.Cost, data.DoubleBubbleConfig().ItemPackMilestone);
  if (!tier) return;
  // Set only when a panel opens, so an item that no task needs, or that has no tier, does not use
  // up the cooldown.
  data.itemPackTimeStamp = GameNow();
  Instantiate(BuildItemPackPanel, ActiveScene(), "item_" + std::to_string(*tier)).SetUpData(idb.ID);
}

void StarterPackIcon::Handle(const Message&) { ShowButtons(); }

void StarterPackIcon::OnEnable() {
  if (isInMergePlay) return;
  if (!IsStarterPackActive()) Prefs::SetInt(SHOULD_OPEN_STARTER, 0);
  ShowButtons();
}

void StarterPackIcon::Start() {
  if (!IsInstance()) return node().Destroy();
  Subscribe(*this, {Msg::OnDataChange});
}

// The countdown stood still meanwhile. By the next frame the game clock has caught up.
void StarterPackIcon::OnApplicationPause(bool paused) {
  if (!paused) After(NextFrame(), [this] { ShowButtons(); });
}

void StarterPackIcon::ShowButtons() {
  if (isInMergePlay) return;
  const bool starter = IsStarterPackActive();
  StarterpackBtn->SetActive(starter);
  // The ladder moves only through here, so no row starts or times out while a starter pack is on
  // offer. The row is read afterwards, as SetProgressPack may have ended or replaced it.
  starter ? SetClockStarterPack() : SetProgressPack();
  const int row =
      !starter && IsProgressPackRunning() ? Data().GetGameData().CurrentProgressPack : GameData::kNone;
  for (int i = 0; i < std::ssize(ProgressBtn); ++i) ProgressBtn[i]->SetActive(i == row);
  buttonSlot->SetActive(IsPackActive());
}

void StarterPackIcon::SetClockStarterPack() {
  const int active = GetActivePack();
  saleText->SetText(Key("txt_percent_off", saleValues[active]));
  // The clock runs in cycles, so a second pack that is 100 seconds past a lifetime of 3600 shows
  // 3500.
  StartCountdown(pack_clock::SecondsLeft(packIds[active], GameNow(), true));
}

void StarterPackIcon::SetProgressPack() {
  AdvanceProgressLadder();
  if (IsProgressPackRunning()) return StartCountdown(pack_clock::ProgressSecondsLeft(GameNow()));
  countdown_.Stop();
  ClockCountDown->SetActive(false);
}

void StarterPackIcon::StartCountdown(double seconds) {
  packLifeTime = seconds;
  // Two countdowns on one packLifeTime would take two seconds off it for each that passes.
  countdown_.Stop();
  countdown_ = StartRoutine(Countdown());
}

Routine StarterPackIcon::Countdown() {
  ClockCountDown->SetActive(true);
  co_await pack_clock::CountDown(packLifeTime, coundownText, ClockCountDown);
  // ShowButtons stops countdown_, which is this routine, so it is called from a timer. The wait
  // also takes the clock past the exact end, at which GetActivePack and AdvanceProgressLadder
  // still count the old pack as running.
  After(Seconds(1), [this] { ShowButtons(); });
}

}  // namespace mg
