#include "tools/drive/bot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/records/item_id.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "tools/drive/driver.h"

namespace mg {
namespace {

// What closes each popup, the most wanted first. Nothing here spends money, gems or a video.
constexpr std::string_view kPopupAnswers[] = {"LevelUp", "Ok",    "Continue", "Accept",
                                              "Claim",   "Close", "Skip",     "TapHere"};
// Buttons of the screens themselves.
constexpr char kPlay[] = "Play", kServe[] = "Serve", kFinishLevel[] = "FinishLevel", kQueue[] = "Queue";
constexpr char kSell[] = "Sell", kRemove[] = "Remove", kOpenChest[] = "OpenChest";
constexpr char kStorage[] = "Storage", kStored[] = "Stored";

// Time for a touch to take effect: items slide, popups open and close.
constexpr double kSettle = 0.3;
constexpr double kServeSeconds = 1.6;
constexpr double kPopupSeconds = 0.7;
constexpr double kSceneSeconds = 0.5;
// The top bar credits the energy earned while away on its next check, once a second.
constexpr double kReturnSeconds = 1.1;

// A generator is tapped this often before the bot judges what it drops.
constexpr int kExploringTaps = 4;
// A chain counts as a generator's drop once it came from at least this share of its taps: an item that a
// producer laid beside it at the moment of a tap is not taken for one.
constexpr int kTapsPerRareDrop = 25;
// Looking for an item that no generator is known to drop ends after this many taps with nothing served.
constexpr int kLookingTaps = 800;
// Energy items wait until energy runs this low, unless room is short.
constexpr int kLowEnergy = 60;
constexpr int kTightRoom = 3;
constexpr int kSpareEnergy = 50;
// With this much room, stored items come back out and ovens that nobody needs are emptied.
constexpr int kPlentyOfRoom = 12;
// A player sits down four times a day, evenly, and plays each time until nothing more can be done.
constexpr double kSittingsPerDay = 4;
constexpr double kSecondsBetweenSittings = kSecondsPerDay / kSittingsPerDay;
// A rested player comes back once energy is full, or after this long for generators to recharge.
constexpr double kSecondsPerEnergy = 120;
constexpr double kLongestAbsence = 8 * kSecondsPerHour;
// A sitting that lasts past the next one's hour still ends in a break; so does a short one.
constexpr double kShortestAbsence = 1800;

// When nothing moves the game on for this long, the bot gives up and says where it stood.
constexpr int kPatientMoves = 4000;
constexpr int kPatientAbsences = 60;
constexpr int kPatientLevelUps = 3;
constexpr double kPatientIdleSeconds = 120;
// A popup with a button whose name begins so sells, or pays for a video: it is only closed.
constexpr std::string_view kSelling[] = {"Buy", "Watch"};
constexpr char kClose[] = "Close";
// A bot that gives up says what it did last.
constexpr size_t kMovesRemembered = 24;

int PlayerLevel() { return DataController::Instance() ? Data().Level() : 0; }

// Pay no attention to where the touch lands inside a cell: the name says which it is.
bool IsCellOrItem(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) { return std::isdigit(c) || c == '_'; });
}

// Buttons that cost money or gems, or play a video for a reward: the bot leaves them alone.
bool SpendsOrWatches(std::string_view name) {
  constexpr std::string_view kAlsoSpending[] = {"Video", "Purchase", "Double", "Gem", "SpeedUp", "Unlock"};
  const auto within = [name](std::string_view word) { return name.find(word) != name.npos; };
  return std::ranges::any_of(kSelling, within) || std::ranges::any_of(kAlsoSpending, within);
}

// "4_2" is a cell; "4_2_1" is the item on one.
bool IsCellName(std::string_view name) { return IsCellOrItem(name) && std::ranges::count(name, '_') == 1; }

}  // namespace

Bot::Bot(Driver& driver, Comeback comeback)
    : driver_(driver),
      comeback_(comeback),
      start_(driver.GetGame().GetHost().Clock().Now()),
      sittingStart_(start_) {}

BotTally Bot::Play(int level) {
  lastLevel_ = PlayerLevel();
  while (PlayerLevel() < level || PlayerLevel() == 0) {
    CheckProgress();
    Move();
  }
  CheckProgress();
  return Tally();
}

BotTally Bot::Tally() const {
  BotTally tally = tally_;
  tally.days = (driver_.GetGame().GetHost().Clock().Now() - start_) / kSecondsPerDay;
  return tally;
}

void Bot::CheckProgress() {
  if (const int level = PlayerLevel(); level != lastLevel_) {
    if (level > lastLevel_ && lastLevel_ > 0) {
      const BotTally tally = Tally();
      levels_.emplace_back(level, tally);
      log::Info("The bot reached level {} after {:.2f} days, {} taps and {} merges", level, tally.days,
                tally.taps, tally.merges);
    }
    lastLevel_ = level;
    levelUpsTaken_ = 0;
  }
  const size_t progress =
      DataController::Instance() ? Data().GetGameData().DoneTasks.size() + 1000 * PlayerLevel() : 0;
  if (progress != progress_) {
    progress_ = progress;
    movesSinceProgress_ = awaysSinceProgress_ = lookingTaps_ = 0;
  }
  if (++movesSinceProgress_ > kPatientMoves) GiveUp("nothing was served in many moves");
  if (awaysSinceProgress_ > kPatientAbsences) GiveUp("nothing was served for many days");
  if (levelUpsTaken_ > kPatientLevelUps) {
    GiveUp(fmt::format("the level-up was taken {} times and the level stayed {}", levelUpsTaken_ - 1,
                       PlayerLevel()));
  }
  if (idleSeconds_ > kPatientIdleSeconds) GiveUp("no screen the bot knows came up");
}

void Bot::GiveUp(const std::string& why) {
  const Screen screen = driver_.Look();
  std::vector<std::string> names;
  for (const Screen::Target& target : screen.Targets()) {
    if (!IsCellOrItem(target.node->name)) names.push_back(target.node->name);
  }
  // What the orders ask for and what the board and the storage hold, as the order cards and the cells show.
  std::vector<std::string> orders, board, stored;
  if (DataController::Instance()) {
    const GameData& save = Data().GetGameData();
    for (const std::string& id : save.CurrentTasks) {
      const GameTask* task = Data().GetGameTaskData(id);
      if (!task) continue;
      std::vector<std::string> asks;
      for (const KeyValue& entry : task->CompleteCondition)
        asks.push_back(fmt::format("{} x{}", entry.Key, entry.GetValueToInt()));
      orders.push_back(fmt::format("{}", fmt::join(asks, " + ")));
    }
    for (const ItemPtr& item : Data().CurrentBoard == 0 ? save.IIDOnBoard : save.IIDOnBoard1)
      board.push_back(item->ITEM_STATUS == ITEM_STATUS::NONE ? item->ID : "box");
    std::ranges::sort(board);
    for (const ItemPtr& item : Data().CurrentBoard == 0 ? save.IIDInInventory : save.IIDInInventory1)
      stored.push_back(item->ID);
  }
  throw DriverError(
      fmt::format("the bot stopped at level {} in the scene {}: {}; it could touch {} and saw {}; the orders "
                  "asked for {}, the "
                  "board held {} and the storage {}; its last moves were {}",
                  PlayerLevel(), driver_.GetStage().ActiveScene().name, why, names, screen.Texts(), orders,
                  board, stored, lastMoves_));
}

void Bot::Note(std::string move) {
  if (lastMoves_.size() == kMovesRemembered) lastMoves_.pop_front();
  lastMoves_.push_back(std::move(move));
}

Bot::Targets Bot::Look() {
  Targets targets;
  for (const Screen::Target& target : driver_.Look().Targets())
    targets.emplace(target.node->name, target.point);
  return targets;
}

void Bot::Tap(Vec2 point) {
  driver_.Tap(point);
  ++tally_.taps;
  driver_.Wait(kSettle);
}

void Bot::Move() {
  try {
    TakeTurn();
  } catch (const DriverError&) {
    // Something came up between the look and the touch, as a tutorial or a popup may: look again.
    selected_.clear();
    driver_.Wait(kSceneSeconds);
  }
}

void Bot::TakeTurn() {
  const Targets targets = Look();
  if (AnswerPopup(targets)) return;
  // A tutorial leaves little within reach; on a board in play, everything is.
  if (FollowGuide(targets)) {
    idleSeconds_ = 0;
    return;
  }
  const std::string& scene = driver_.GetStage().ActiveScene().name;
  if (scene == scene::kMerge &&
      std::ranges::any_of(targets, [](auto& target) { return IsCellName(target.first); })) {
    idleSeconds_ = 0;
    try {
      PlayBoard(targets);
    } catch (const DriverError&) {
      // Something came up between two touches of one move, such as a tutorial: the next move answers it.
      selected_.clear();
    }
    return;
  }
  if (scene == scene::kDecoration && targets.contains(kPlay)) {
    idleSeconds_ = 0;
    Tap(targets, kPlay);
    return driver_.Wait(kSceneSeconds);
  }
  // A scene loading, a flight or an unasked advertisement: a player waits.
  driver_.Wait(kSceneSeconds);
  idleSeconds_ += kSceneSeconds;
}

// A tutorial leaves only what it points at within reach: two cells to merge, or one button to press.
bool Bot::FollowGuide(const Targets& targets) {
  std::vector<std::string> cells, buttons;
  for (const auto& [name, point] : targets) {
    if (IsCellName(name)) {
      cells.push_back(name);
    } else if (!IsCellOrItem(name) && name != "Restaurant" && !SpendsOrWatches(name)) {
      buttons.push_back(name);
    }
  }
  if (cells.size() == 2 && buttons.empty()) {
    // The way the hand goes is unknown: one way, and the other at the next move if nothing came of it.
    const bool turn = std::exchange(guideTurn_, !guideTurn_);
    driver_.Drag(turn ? cells[1] : cells[0], turn ? cells[0] : cells[1]);
    Note("guided merge");
    ++tally_.merges;
    driver_.Wait(kPopupSeconds);
    return true;
  }
  if (cells.size() == 1 && buttons.size() == 1) {
    // An item to take somewhere, such as into the storage.
    driver_.Drag(cells.front(), buttons.front());
    Note("guided drag to " + buttons.front());
    driver_.Wait(kPopupSeconds);
    return true;
  }
  if (buttons.size() == 1 && cells.empty() && targets.size() <= 2) {
    Tap(targets, buttons.front());
    Note("guided tap on " + buttons.front());
    driver_.Wait(kPopupSeconds);
    return true;
  }
  return false;
}

bool Bot::AnswerPopup(const Targets& targets) {
  // Its other buttons may spend or play a video, whatever their names.
  const bool sells = std::ranges::any_of(targets, [](const auto& target) {
    return std::ranges::any_of(kSelling,
                               [&](std::string_view word) { return target.first.starts_with(word); });
  });
  for (const std::string_view answer : kPopupAnswers) {
    if (!targets.contains(answer) || (sells && answer != kClose)) continue;
    if (answer == "LevelUp") ++levelUpsTaken_;
    idleSeconds_ = 0;
    selected_.clear();
    Tap(targets, answer);
    Note(fmt::format("answer {}", answer));
    driver_.Wait(kPopupSeconds);
    return true;
  }
  return false;
}

void Bot::PlayBoard(const Targets& targets) {
  if (targets.contains(kFinishLevel)) return Tap(targets, kFinishLevel);
  if (targets.contains(kServe)) {
    Note("serve");
    selected_.clear();
    Tap(targets, kServe);
    return driver_.Wait(kServeSeconds);
  }
  BoardSight sight(Data().GetGameData(), Data().CurrentBoard);
  std::set<std::string, std::less<>> cells;
  for (const auto& [name, point] : targets) {
    if (IsCellName(name)) cells.insert(name);
  }
  sight.Reach(cells);
  // A recipe worth baking asks for its ingredient as an order does, once for each kind of container.
  std::set<std::string> recipes;
  for (const Piece& piece : sight.Pieces()) {
    if (!IsWantedRecipe(piece, sight) || !recipes.insert(piece.Id()).second) continue;
    if (const ItemType8Config* recipe = Data().GetType8Config(piece.Id()); recipe && !recipe->Slot1.empty())
      sight.Want(recipe->Slot1.front());
  }
  if (targets.contains(kQueue) && sight.FreeCells() > 0) {
    Note("queue");
    return Tap(targets, kQueue);
  }
  const GameData& save = Data().GetGameData();
  const ItemList& storage = Data().CurrentBoard == 0 ? save.IIDInInventory : save.IIDInInventory1;
  if (sight.FreeCells() >= kPlentyOfRoom && !storage.empty() && targets.contains(kStorage) &&
      !refused_.contains(kStorage)) {
    // The storage closes at the next move, as every popup does.
    Tap(targets, kStorage);
    if (driver_.CanTap(kStored)) {
      Tap(driver_.Locate(kStored));
    } else {
      refused_.insert(kStorage);
    }
    Note("take out of the storage");
    return;
  }
  if (!sight.HasMainOrders() && TrySwitchBoard(sight)) return;
  if (TryMerge(sight) || TryRecipe(sight) || TryUse(sight) || TryChest(sight) || SellSpareContainer(sight) ||
      TryGenerator(sight))
    return;
  if (sight.FreeCells() == 0 && MakeRoom(sight)) return;
  // Before leaving a crowded board, what nobody will want goes, so that the next sitting has room.
  if (sight.FreeCells() <= kTightRoom) {
    const auto junk =
        std::ranges::find_if(sight.Pieces(), [&](const Piece& piece) { return sight.IsJunk(piece); });
    if (junk != sight.Pieces().end() && Sell(*junk)) return;
  }
  GoAway();
}

bool Bot::Drops(int generator, int chain) const {
  const auto seen = drops_.find(generator);
  if (seen == drops_.end()) return false;
  const auto count = seen->second.find(chain);
  if (count == seen->second.end()) return false;
  const auto taps = tapsOf_.find(generator);
  return taps == tapsOf_.end() || count->second * kTapsPerRareDrop >= taps->second;
}

bool Bot::IsFed(int chain, const BoardSight& sight) const {
  return std::ranges::any_of(sight.Pieces(), [&](const Piece& piece) {
    return piece.IsPlain() && (piece.row->CanDropItem() || piece.IsKind(item_kind::kOven)) &&
           Drops(piece.row->ItemTypeID, chain);
  });
}

bool Bot::MayDrop(int chain, const BoardSight& sight, bool mainOnly) const {
  const auto taps = tapsOf_.find(chain);
  if (taps == tapsOf_.end() || taps->second < kExploringTaps) return !mainOnly;
  return std::ranges::any_of(sight.MissingChains(), [&](const auto& need) {
    return Drops(chain, need.first) && (!mainOnly || sight.IsMainChain(need.first));
  });
}

bool Bot::IsWantedRecipe(const Piece& piece, const BoardSight& sight) const {
  if (!piece.IsKind(item_kind::kRecipeContainer)) return false;
  const auto oven = becomes_.find(piece.row->ItemTypeID);
  if (oven == becomes_.end()) return true;
  // An oven of that kind already on the board is used up first.
  const bool onBoard = std::ranges::any_of(sight.Pieces(), [&](const Piece& other) {
    return other.IsKind(item_kind::kOven) && other.row->ItemTypeID == oven->second;
  });
  return !onBoard && MayDrop(oven->second, sight, true);
}

bool Bot::TryRecipe(const BoardSight& sight) {
  // One oven bakes at a time: each of its drops costs energy.
  if (std::ranges::any_of(sight.Pieces(), [](const Piece& piece) {
        return piece.IsKind(item_kind::kOven) && piece.record->UnlockStart != unlock_state::kReady;
      }))
    return false;
  const std::optional<MergeMove> move =
      sight.ChooseRecipe([&](const Piece& container) { return IsWantedRecipe(container, sight); });
  if (!move || refused_.contains(move->from + ">" + move->to)) return false;
  const int container = ItemId::Of(sight.At(move->to)->Id()).chain;
  driver_.Drag(move->from, move->to);
  Note("recipe " + move->from + ">" + move->to);
  driver_.Wait(kSettle);
  selected_.clear();
  refused_.insert(move->from + ">" + move->to);
  const BoardSight after(Data().GetGameData(), Data().CurrentBoard);
  if (const Piece* oven = after.At(move->to); oven && oven->IsKind(item_kind::kOven))
    becomes_[container] = oven->row->ItemTypeID;
  return true;
}

bool Bot::TryMerge(const BoardSight& sight) {
  const std::optional<MergeMove> move = sight.ChooseMerge(refused_);
  if (!move) return false;
  const std::string result = Data().GetItemDataBase(move->id)->MergeID;
  driver_.Drag(move->from, move->to);
  Note(fmt::format("merge {} {}>{}", move->id, move->from, move->to));
  driver_.Wait(kSettle);
  selected_.clear();
  const BoardSight after(Data().GetGameData(), Data().CurrentBoard);
  if (const Piece* merged = after.At(move->to); merged && merged->Id() == result) {
    ++tally_.merges;
    refused_.clear();
  } else {
    refused_.insert(move->from + ">" + move->to);
  }
  return true;
}

void Bot::Use(const Piece& piece) {
  const std::string cell = piece.Cell(), instance = piece.record->InstanceID;
  if (selected_ != instance) Tap(driver_.Locate(cell));
  selected_ = instance;
  Tap(driver_.Locate(cell));
}

bool Bot::TrySwitchBoard(const BoardSight& sight) {
  // The main orders are on the other board, and the item that leads there is here.
  for (const Piece& piece : sight.Pieces()) {
    if (!piece.reachable || !piece.IsKind(item_kind::kUnstorable)) continue;
    selected_.clear();
    Tap(driver_.Locate(piece.Cell()));
    Note("to the other board");
    driver_.Wait(kSceneSeconds);
    return true;
  }
  return false;
}

bool Bot::TryUse(const BoardSight& sight) {
  for (const Piece& piece : sight.Pieces()) {
    if (!piece.reachable || !piece.IsKind(item_kind::kUseItem)) continue;
    const bool energy = piece.row->ItemTypeID == item_chain::kEnergy;
    if (energy && Data().Energy() > kLowEnergy && sight.FreeCells() > kTightRoom) continue;
    Use(piece);
    Note("use " + piece.Id());
    selected_.clear();
    return true;
  }
  return false;
}

bool Bot::TryChest(const BoardSight& sight) {
  for (const Piece& piece : sight.Pieces()) {
    if (!piece.reachable || !piece.IsKind(item_kind::kChest)) continue;
    if (piece.record->UnlockStart == unlock_state::kReady && sight.FreeCells() > 0) {
      Use(piece);
      Note("open " + piece.Id());
      return true;
    }
    if (piece.record->UnlockStart != unlock_state::kIdle || !Data().GetGameData().CurrentUnlockChest.empty())
      continue;
    if (refused_.contains(piece.record->InstanceID)) continue;
    // The first tap shows the chest's bar, which starts its clock.
    Tap(driver_.Locate(piece.Cell()));
    selected_ = piece.record->InstanceID;
    if (driver_.CanTap(kOpenChest)) {
      Tap(driver_.Locate(kOpenChest));
    } else {
      refused_.insert(piece.record->InstanceID);
    }
    return true;
  }
  return false;
}

bool Bot::TryGenerator(const BoardSight& sight) {
  const bool unlimited = Data().IsInfinityEnergy;
  const int energy = Data().Energy();
  // A main order that no generator here is known to serve sends the bot looking for rare drops, for a while.
  std::set<int> lost;
  for (const auto& [chain, level] : sight.MissingChains()) {
    if (sight.IsMainChain(chain) && !IsFed(chain, sight)) lost.insert(chain);
  }
  // The merge-chain popup says where the lost chains come from; without a word from it, every generator may.
  const auto leadsToLost = [&](int generator) {
    return std::ranges::any_of(lost, [&](int chain) { return BoardSight::LeadsTo(generator, chain); });
  };
  const bool anyLeads = std::ranges::any_of(sight.Pieces(), [&](const Piece& piece) {
    return piece.IsSource() && leadsToLost(piece.row->ItemTypeID);
  });
  // The nearest main order is fed first. On a crowded board, a drop that no main order wants would only be
  // sold again: such energy waits for room.
  const bool crowded = sight.FreeCells() <= kTightRoom;
  const auto feedsFocus = [&](int chain) {
    return std::ranges::any_of(sight.MissingChains(), [&](const auto& need) {
      return sight.IsFocusChain(need.first) && sight.IsMainChain(need.first) && Drops(chain, need.first);
    });
  };
  const Piece* best = nullptr;
  std::pair<int, int> bestScore{0, 0};
  for (const Piece& piece : sight.Pieces()) {
    if (!piece.reachable || !piece.IsSource()) continue;
    const bool free = piece.row->ItemType == item_kind::kFreeSource || unlimited;
    if (!free && energy <= 0) continue;
    const bool spare = free || energy >= kSpareEnergy;
    // Main orders first; energy goes to daily orders and to looking around while there is plenty of it.
    const int chain = piece.row->ItemTypeID;
    int score = 0;
    if (tapsOf_[chain] >= kExploringTaps && feedsFocus(chain))
      score = 5;
    else if (MayDrop(chain, sight, true))
      score = 4;
    else if (tapsOf_[chain] < kExploringTaps)
      score = 3;
    else if (spare && !lost.empty() && lookingTaps_ < kLookingTaps && (!anyLeads || leadsToLost(chain)))
      score = 2;
    // Baskets and banks are gone once empty: emptied, they give their cell back. What they hold is either
    // used at once or sold, while a box's drops come cobwebbed and would crowd a full board further.
    else if (piece.IsKind(item_kind::kFreeSource) || (spare && piece.IsKind(item_kind::kSource)) ||
             (spare && !crowded && piece.IsKind(item_kind::kCobwebSource)))
      score = 1;
    else if (crowded)
      score = 0;
    else if (spare && MayDrop(chain, sight, false))
      score = 1;
    // An oven nobody needs is emptied while there is room, so that it leaves the board.
    else if (spare && piece.IsKind(item_kind::kOven) && sight.FreeCells() >= kPlentyOfRoom)
      score = 1;
    if (score == 0) continue;
    // Looking around goes to the generator tapped least; otherwise the highest level drops the most.
    const std::pair<int, int> rank{score, score == 2 ? -tapsOf_[chain] : piece.row->ItemLevel};
    if (rank > bestScore) best = &piece, bestScore = rank;
  }
  if (!best) return false;
  if (sight.FreeCells() == 0) return MakeRoom(sight);

  const int chain = best->row->ItemTypeID;
  const std::string cell = best->Cell(), instance = best->record->InstanceID;
  if (selected_ != instance) Tap(driver_.Locate(cell));
  selected_ = instance;
  std::set<std::string> before;
  for (const ItemPtr& item : Data().GetGameData().Board(Data().CurrentBoard)) before.insert(item->InstanceID);
  Tap(driver_.Locate(cell));
  Note(fmt::format("generator {} with {} energy", best->Id(), energy));
  ++tapsOf_[chain];
  if (bestScore.first == 2) ++lookingTaps_;
  // A producer may lay at the same moment: a tap that brought two new items teaches nothing.
  std::vector<const ItemPtr*> fresh;
  for (const ItemPtr& item : Data().GetGameData().Board(Data().CurrentBoard)) {
    if (!before.contains(item->InstanceID)) fresh.push_back(&item);
  }
  if (fresh.size() == 1) ++drops_[chain][ItemId::Of((*fresh.front())->ID).chain];
  return true;
}

bool Bot::SellSpareContainer(const BoardSight& sight) {
  // One recipe container of each kind is enough: the others only crowd the board.
  std::set<std::string> seen;
  for (const Piece& piece : sight.Pieces()) {
    if (!piece.IsKind(item_kind::kRecipeContainer) || sight.Needed(piece.Id()) > 0) continue;
    if (seen.insert(piece.Id()).second || !piece.reachable) continue;
    return Sell(piece);
  }
  return false;
}

bool Bot::Sell(const Piece& piece) {
  Tap(driver_.Locate(piece.Cell()));
  selected_ = piece.record->InstanceID;
  for (const char* button : {kSell, kRemove}) {
    if (!driver_.CanTap(button)) continue;
    Tap(driver_.Locate(button));
    Note(fmt::format("{} {}", button, piece.Id()));
    selected_.clear();
    return true;
  }
  return false;
}

bool Bot::MakeRoom(const BoardSight& sight) {
  const Piece* sale = sight.ChooseSale([&](const Piece& piece) { return IsWantedRecipe(piece, sight); });
  if (!sale) return false;
  // What an order will want is stored, while the storage has room.
  if (sight.IsMaterial(*sale) && Data().CanPutItemInInventory() && driver_.CanTap(kStorage)) {
    driver_.Drag(driver_.Locate(sale->Cell()), driver_.Locate(kStorage));
    Note("store " + sale->Id());
    driver_.Wait(kSettle);
    selected_.clear();
    return true;
  }
  return Sell(*sale);
}

void Bot::GoAway() {
  if (comeback_ == Comeback::kFourTimesADay) {
    const double sat = driver_.GetGame().GetHost().Clock().Now() - sittingStart_;
    driver_.Away(std::max(kSecondsBetweenSittings - sat, kShortestAbsence));
  } else {
    const int missing = std::max(0, GameData::MAX_ENERGY - Data().Energy());
    driver_.Away(std::clamp(missing * kSecondsPerEnergy, kShortestAbsence, kLongestAbsence));
  }
  Note("away");
  sittingStart_ = driver_.GetGame().GetHost().Clock().Now();
  ++tally_.sittings;
  driver_.Wait(kReturnSeconds);
  selected_.clear();
  refused_.clear();
  ++awaysSinceProgress_;
}

}  // namespace mg
