/*
 * Picks the pair of equal items that the board suggests for merging and sets the two nodding
 * towards each other. A search sorts the live items that may be hinted into groups of one table
 * row, takes the best pair of each group and stores the winner in icCanMerge1 and icCanMerge2. The
 * nodding items are listed separately in ItemDoCanMergeAnimation, so the animation can be stopped
 * while the pair is still remembered, or both can be dropped together.
 */
#include <functional>
#include <optional>

#include "board/grid/board_controller.h"
#include "core/helpers/lists.h"

namespace mg {
namespace {

using Group = std::vector<IItem*>;

// `movable` is unbound, while `other` may still sit under a cobweb; two cobwebbed items therefore
// never form a pair.
struct Pair {
  IItem* movable;
  IItem* other;

  int Score() const { return movable->GetPriority() + other->GetPriority(); }
};

bool IsUnbound(const IItem* item) { return item->GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::NONE; }

// The hint never suggests merging away something that an order asks for.
bool CanBeHinted(const IItem& item) {
  if (item.IsMaxLevel()) return false;
  if (IsUnbound(&item)) return !item.TaskRequired() && !item.DailyGameTaskRequired();
  return item.GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
}

// In order of first appearance.
std::vector<Group> GroupEqualItems(const std::vector<IItem*>& items) {
  std::vector<Group> groups;
  for (IItem* item : items) {
    if (!CanBeHinted(*item)) continue;
    // Has to come before BestPairOf, which compares the priorities, and before Score, which adds
    // them up.
    item->CalculatePriority();
    const auto group = std::ranges::find(groups, item->GetItemDataBase(),
                                         [](const Group& g) { return g.front()->GetItemDataBase(); });
    (group == groups.end() ? groups.emplace_back() : *group).push_back(item);
  }
  return groups;
}

// Of equal priorities the earlier item wins.
std::optional<Pair> BestPairOf(Group group) {
  if (group.size() < 2) return std::nullopt;
  const auto byPriority = [](const IItem* a, const IItem* b) { return a->GetPriority() < b->GetPriority(); };
  Group movable = group;
  std::erase_if(movable, std::not_fn(IsUnbound));
  if (movable.empty()) return std::nullopt;
  IItem* first = *std::ranges::max_element(movable, byPriority);
  // Taken out so that the item cannot be paired with itself. With priorities 5 (unbound), 7
  // (cobwebbed) and 3 (unbound), `first` is the 5 and the other the 7, which scores 12.
  RemoveFirst(group, first);
  return Pair{first, *std::ranges::max_element(group, byPriority)};
}

}  // namespace

void BoardController::CheckCanMerge() {
  if (CurrentMoveItem) return;
  std::optional<Pair> best;
  for (const Group& group : GroupEqualItems(LiveItems())) {
    const std::optional<Pair> pair = BestPairOf(group);
    // Strictly greater, so on equal scores the group found first keeps its place.
    if (pair && (!best || pair->Score() > best->Score())) best = pair;
  }
  if (!best) return;

  icCanMerge1 = best->movable;
  icCanMerge2 = best->other;
  const auto cellOf = [this](const IItem* item) {
    return GetItemHolder(item->GetIngameItemData()->Point)->GetPosition();
  };
  const Vec2 gap = cellOf(icCanMerge2) - cellOf(icCanMerge1);
  // Normalizing a zero vector would divide by zero, so a zero gap is passed on as it is.
  const Vec2 direction = gap == Vec2(0) ? gap : glm::normalize(gap);
  icCanMerge1->DOCanMergeAnimation(direction);
  icCanMerge2->DOCanMergeAnimation(-direction);
}

bool BoardController::AddItemDoCanMergeAnimation(IItem* it) { return AddOnce(ItemDoCanMergeAnimation, it); }

void BoardController::KillCanMergeAnimation() {
  // The member is emptied before the first item is told, so a change to it during the loop cannot
  // upset the iteration.
  for (IItem* item : std::exchange(ItemDoCanMergeAnimation, {})) item->KillCanMergeAnimation();
}

void BoardController::HardKillCanMerge() {
  KillCanMergeAnimation();
  icCanMerge1 = icCanMerge2 = nullptr;
}

void BoardController::CheckKillCanMergeAnimation(IItem* ic) {
  if (IsHinted(ic)) KillCanMergeAnimation();
}

void BoardController::ReSetCanMerge(IItem* ic) {
  if (!IsHinted(ic)) return;
  HardKillCanMerge();
  CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
}

// Once either half of the pair is null, every listed item is stopped, the remaining half included.
void BoardController::CheckItemDoCanMergeAnimation() {
  std::erase_if(ItemDoCanMergeAnimation, [this](IItem* item) {
    if (icCanMerge1 && icCanMerge2 && IsHinted(item)) return false;
    item->KillCanMergeAnimation();
    return true;
  });
}

bool BoardController::IsHinted(const IItem* item) const {
  return item && (item == icCanMerge1.Get() || item == icCanMerge2.Get());
}

}  // namespace mg
