/*
 * Finds, counts, adds and removes the items on the two boards, in the inventory and in the queue,
 * all held as lists in gameData. Board queries go through one filter that walks both boards, so
 * their callers cannot tell from which board an item came. Changes to the queue and to the chest
 * being unlocked are also passed to the running board, if there is one. None of these methods
 * itself writes the save.
 */
#include <algorithm>

#include "board/game_play_controller.h"
#include "core/data/data_controller.h"
#include "core/data/game_tables.h"
#include "core/helpers/lists.h"
#include "core/helpers/tool_helper.h"

namespace mg {
namespace {

// Sorts by ItemTypeID first and ItemLevel second while levels stay below 1000: type 2 at level 3
// gives 2003, type 3 at level 1 gives 3001.
constexpr int kValuePerChain = 1000;

template <class Matches>
ItemList ItemsOnBoards(const GameData& data, Matches matches) {
  ItemList found;
  for (const ItemList* board : {&data.IIDOnBoard, &data.IIDOnBoard1}) {
    for (const ItemPtr& item : *board) {
      if (matches(*item)) found.push_back(item);
    }
  }
  return found;
}

// Items in any status but NONE are passed over, so CountItem and GetRandomIngameItemData do not
// see them.
ItemList FreeItems(const GameData& data, const std::string& id) {
  return ItemsOnBoards(data, [&](const IngameItemData& item) {
    return item.ITEM_STATUS == ITEM_STATUS::NONE && item.ID == id;
  });
}

void RefreshQueueButton() {
  if (auto board = GamePlayController::Instance()) board->InitInQueueItem();
}

}  // namespace

const ItemDataBase* DataController::GetItemDataBase(const std::string& ID) {
  return tables_->ItemDataBases().Find(ID);
}

const KeyValueMaxLevel* DataController::GetInfoMaxLevel(int ID) {
  return tables_->ListInfoMaxLevel().Find(ID);
}

const ItemType8Config* DataController::GetType8Config(const std::string& itemID) {
  return tables_->ItemType8Configs().Find(itemID);
}

// Entries are text: a key that is no number matches no ID. 0 stands both for a chain that is not
// listed and for a value that is no number.
int DataController::GetCurrentUnlockItemLevel(int ID) const {
  for (const KeyValue& chain : gameData.CurrentUnlockItemLevel) {
    if (TryParseInt(chain.Key) == ID) return TryParseInt(chain.Value).value_or(0);
  }
  return 0;
}

void DataController::CheckGetReward(const std::string& ItemID, int /*Level*/) {
  if (Contains(tables_->DiscoveryList, ItemID)) AddOnce(gameData.ListDiscoveryID, ItemID);
}

const DiscoveryReward* DataController::GetDiscoveryReward(int Level) const {
  return tables_->DiscoveryRewards.Find(Level);
}

void DataController::RemoveIngameItemData(ItemPtr iid) {
  RemoveFirst(gameData.IIDOnBoard, iid);
  RemoveFirst(gameData.IIDOnBoard1, iid);
}

// Leaves out the inventory and the queue. IsCompleteTask counts with this, so an item put away no
// longer helps a task.
int DataController::CountItem(const std::string& ItemID) const {
  return static_cast<int>(FreeItems(gameData, ItemID).size());
}

// Unlike CountItem, this takes items in every status.
ItemList DataController::GetAllItemsByItemID(const std::vector<std::string>& ItemIDs) const {
  return ItemsOnBoards(gameData, [&](const IngameItemData& item) { return Contains(ItemIDs, item.ID); });
}

ItemPtr DataController::GetRandomIngameItemData(const std::string& ID) const {
  const ItemList items = FreeItems(gameData, ID);
  return items.empty() ? nullptr : ToolHelper::GetRandomInList(items);
}

// With 5 slots, a fifth item still fits and a sixth does not. AddItemInventory does not check this
// itself.
bool DataController::CanPutItemInInventory() const {
  return std::ssize(gameData.IIDInInventory) < gameData.InventorySlot;
}

void DataController::AddItemInventory(ItemPtr iid) {
  ItemList& inventory = gameData.IIDInInventory;
  inventory.push_back(std::move(iid));
  // Restores ascending order by swapping: 1001, 2001, 3001 and a new 1002 become 1001, 1002, 3001,
  // 2001 and then 1001, 1002, 2001, 3001. Items without a table row have value 0 and come first.
  for (auto place = inventory.begin(); place != inventory.end(); ++place) {
    for (auto later = place + 1; later != inventory.end(); ++later) {
      if (GetItemValue(**later) < GetItemValue(**place)) std::iter_swap(place, later);
    }
  }
}

void DataController::RemoveItemInventory(ItemPtr iid) { RemoveFirst(gameData.IIDInInventory, iid); }

int DataController::GetItemValue(const IngameItemData& iid) {
  const ItemDataBase* row = GetItemDataBase(iid.ID);
  return row ? row->ItemTypeID * kValuePerChain + row->ItemLevel : 0;
}

int DataController::CountItemInQueue() const { return static_cast<int>(gameData.ListItemInQueue.size()); }

void DataController::AddItemInQueue(ItemPtr iid, bool autoInit) {
  gameData.ListItemInQueue.push_back(std::move(iid));
  if (autoInit) RefreshQueueButton();
}

void DataController::RemoveItemInQueue(ItemPtr iid) {
  RemoveFirst(gameData.ListItemInQueue, iid);
  RefreshQueueButton();
}

void DataController::SetCurrentUnlockChest(const std::string& InstanceID) {
  gameData.CurrentUnlockChest = InstanceID;
  if (auto board = GamePlayController::Instance()) board->EnableAllChestCanOpen(InstanceID.empty());
}

// A call for a chest other than the current one changes nothing.
void DataController::CheckCurrentUnlockChest(const std::string& InstanceID) {
  if (gameData.CurrentUnlockChest == InstanceID) SetCurrentUnlockChest("");
}

const DoubleBubbleConfig& DataController::DoubleBubbleConfig() const { return tables_->DoubleBubbleConfig; }

void DataController::CheckCanDropBubble() { CanDropBubble = Level() >= DoubleBubbleConfig().UnlockLevelID; }

void DataController::AddListBubbleID(const std::string& ID) { listBubbleID.push_back(ID); }

void DataController::RemoveListBubbleID(const std::string& ID) { RemoveFirst(listBubbleID, ID); }

bool DataController::IsContainInListBubbleID(const std::string& ID) const {
  return Contains(listBubbleID, ID);
}

// Looks the links up backwards, from value to key: with links 1 to 5, 2 to 5 and 3 to 6, asking
// for 5 gives 1 and 2.
std::vector<int> DataController::GetListLinkedItemTypeID(int ItemTypeID) const {
  std::vector<int> chains;
  for (const KeyValue& link : DoubleBubbleConfig().LinkedItemTypeID) {
    if (link.GetValueToInt() == ItemTypeID) chains.push_back(link.GetKeyToInt());
  }
  return chains;
}

}  // namespace mg
