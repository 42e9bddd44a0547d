/*
 * Turns the dragged item into the result of a merge and hands out what comes with it. OnMerge
 * makes the new record and its stock from the two old ones, replaces the dragged record on the
 * board, removes the target item and binds the dragged object to the result. It then opens
 * neighbouring cartons and may drop a coin. One percentage roll leads either to a pack offer or to
 * an attempt at a bubble, and a bubble that was dropped may bring a lucky gift.
 */
#include "board/effects/effect_item_controller.h"
#include "board/game_play_controller.h"
#include "board/item/item_controller.h"
#include "board/item/item_rules.h"
#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/clock/global_timer.h"
#include "core/data/data_controller.h"
#include "core/developer/cheat_controller.h"
#include "core/helpers/lists.h"
#include "core/resource_helper.h"
#include "engine/host/random.h"
#include "meta/missions/daily_missions_controller.h"
#include "monetization/pack_offers/starter_pack_icon.h"

namespace mg {
namespace {

constexpr int kMergeSounds = 8;
constexpr float kSparkleSeconds = 0.9f;
constexpr int kFirstLevelWithCoin = 7;
constexpr int kMostBubblesBeforeGift = 2;
constexpr int kFirstItemPackLevel = 4;
constexpr size_t kMostOrdersForItemPack = 2;

int RollPercent() { return Random::Range(0, 100); }

// Having one of these ids rules out a time skip bubble, even before the bubble tutorial is done.
bool OwnsLargerTimeSkip() {
  return !Data().GetAllItemsByItemID({"209_4_2", "209_4_3", "209_4_4", "209_4_5"}).empty();
}

void OfferItemPack(const ItemDataBase& row) {
  if (Data().Level() < kFirstItemPackLevel ||
      Data().GetGameData().CurrentTasks.size() > kMostOrdersForItemPack ||
      !Data().IsDoneTutorial(kBubbleTutorial)) {
    return;
  }
  if (auto offers = StarterPackIcon::Instance()) offers->SpawnItemPack(row);
}

}  // namespace

void ItemController::OnMerge() {
  IItem& target = *placeHolderParent->GetIItem();
  // The reference is to the row and not to the member, so it still gives the old item after
  // SetUpData has bound the new one.
  const ItemDataBase& oldRow = *itemDataBase;
  ChangePointAfterDrag(true);
  RemovePlaceHolder();
  // Level 1 plays sfx_merge_01, and level 8 and above share sfx_merge_08.
  PlaySoundGamePlay(fmt::format("sfx_merge_0{}", std::clamp(oldRow.ItemLevel, 1, kMergeSounds)));

  const ItemPtr merged = KnownItemOrCoin(NewItem(oldRow.MergeID, itemData->Point));
  const ItemDataBase& newRow = *Data().GetItemDataBase(merged->ID);
  // The stock is worked out while both old records are at hand, before the lines below take them
  // off the board.
  InheritStock(*merged, newRow, *itemData, *target.GetIngameItemData(), oldRow, GameNow());
  Data().CheckCurrentUnlockChest(itemData->InstanceID);
  BoardController->RemoveIngameItemData(itemData);
  BoardController->AddIngameItemData(merged);
  target.OnRemove();
  SetUpData(merged);

  CheckSealCarton();
  DOSpawnAnimation();
  EffectItemController->Flash(ITEM_EFFECT::effSpawn, kSparkleSeconds);
  OnReSelectItem();
  CheckDropItemAfterMerge(newRow);
  OnTick();

  Broadcast(Msg::OnItemOnBoardChange);
  if (merged->ID == kLargestEnergyItem) GamePlayController::Instance()->Spawn202_4_5();
  Data().CheckGetReward(merged->ID, newRow.ItemLevel);
  CountMission(mission::kMerge);
  if (auto cheats = ResourceHelper::Instance()->cc) cheats->SetCheatText(oldRow.ID);
}

void ItemController::CheckSealCarton() {
  bool opened = false;
  for (IHolder* cell : BoardController->GetNeighbor10Point(itemData->Point)) {
    IItem* neighbour = cell->GetIItem();
    if (!neighbour || neighbour->GetIngameItemData()->CanTap()) continue;
    neighbour->UnLockSealCarton();
    opened = true;
  }
  if (opened) PlaySfx("sfx_carton_break");
}

void ItemController::CheckDropItemAfterMerge(const ItemDataBase& newRow) {
  if (newRow.ItemLevel >= kFirstLevelWithCoin && newRow.ItemTypeID != item_chain::kGold) {
    if (IHolder* cell = NearestFreeCell()) {
      BoardController->SpawnItemController(item_id::kCoin, *cell, node().WorldPosition(), ITEM_STATUS::NONE);
    }
  }
  if (!Data().CanDropBubble || Contains(Data().DoubleBubbleConfig().NoneDropBubble, newRow.ID)) return;
  const BubbleChance chance = BubbleChanceOf(newRow);
  // With a chance of 25, rolls 0 to 24 try for a bubble and higher ones go to the pack offer; a
  // chance of 0 leaves just the offer.
  if (RollPercent() >= chance.percent) {
    OfferItemPack(newRow);
  } else if (DropBubbleOf(newRow, chance.mayBeTimeSkip)) {
    RollLuckyGift();
  }
}

// A copy of the new item, or now and then a time skip; until the bubble tutorial is done, always the latter.
bool ItemController::DropBubbleOf(const ItemDataBase& newRow, bool mayBeTimeSkip) {
  const DoubleBubbleConfig& config = Data().DoubleBubbleConfig();
  IHolder* cell = NearestFreeCell();
  if (!cell || BoardController->CountBubbleItem() >= config.MaxDoubleBubble) return false;

  // Where a time skip is not allowed the roll is fixed at 99, which fails the comparison below for
  // any share up to 99.
  const int roll = mayBeTimeSkip && canAddBubble209_4_1 ? RollPercent() : 99;
  const bool timeSkip = (roll < config.Change209_4_1_Percent || !Data().IsDoneTutorial(kBubbleTutorial)) &&
                        !OwnsLargerTimeSkip();
  if (timeSkip) canAddBubble209_4_1 = false;
  const std::string id = timeSkip ? item_id::kTimeSkip : newRow.ID;
  if (Data().IsContainInListBubbleID(id)) return false;
  SpawnBubble(id, *cell);
  Data().AddListBubbleID(id);
  return true;
}

void ItemController::RollLuckyGift() {
  // The bubble that was just dropped may have taken the nearest cell, so the search is made again.
  IHolder* cell = NearestFreeCell();
  if (cell && canAddBubbleLuckyGift && Data().IsDoneTutorial(kBubbleTutorial) &&
      BoardController->CountBubbleItem() <= kMostBubblesBeforeGift &&
      RollPercent() < Data().DoubleBubbleConfig().LuckyGiftPercent) {
    canAddBubbleLuckyGift = false;
    SpawnBubble(kLuckyGiftItem, *cell);
  }
}

void ItemController::SpawnBubble(const std::string& id, IHolder& cell) {
  const ItemPtr bubble = NewItem(id, cell.GetPoint(), ITEM_STATUS::DOUBLE_BUBBLE);
  // SetUpItemStatus measures the bubble's age from this stamp, so it is set before the item is
  // spawned; an old value would break the bubble at once.
  bubble->BubbleTimeStamp = GameNow();
  BoardController->SpawnItemController(bubble, cell, node().WorldPosition());
  Broadcast(Msg::OnItemSpawned, ItemEvent{id, ITEM_STATUS::DOUBLE_BUBBLE});
  PlaySoundGamePlay("sfx_bubble_spawn");
}

}  // namespace mg
