// What travels on the message bus: a type and, for a few types, a payload.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace mg {

enum class ITEM_STATUS;

// A comment names the payload of the types that carry one.
enum class VoskMessageType {
  OnGameStart = 0,
  OnGameEnd = 1,
  OnWinGame = 2,
  OnLoseGame = 3,
  OnDataChange = 4,
  OnGamePlay = 7,
  OnGamePause = 8,
  OnCollectibleSpend = 12,
  OnWatchAds = 13,
  OnUpgrade = 14,
  OnShareScreenShot = 15,
  OnBuyFurniture = 16,
  OnRelaxProgressChange = 17,
  OnGainExp = 18,
  OnItemServed = 19,
  OnSceneLoaded = 20,
  OnChangeFurnitureSkin = 21,  // SkinChange
  OnDecorationStateEnable = 22,
  OnDecorationStateDisable = 23,
  OnLoadingCompleted = 24,
  OnItemMerged = 25,   // ItemEvent
  OnItemSpawned = 26,  // ItemEvent
  OnTutorial10000000 = 27,
  ShowTaskPopUp = 28,
  HideTaskPopUp = 29,
  TutorialDialog = 30,       // DialogLine
  OnBannerStateChange = 31,  // bool
  OnItemOnBoardChange = 32,
  OnBackToMergeScene = 33,
  ActiveSelectSkin = 34,  // int, the furniture id
  OnTutorial20000000 = 35,
  OnBuyDailyPack = 36,
  OnFocusFurniture = 37,
};
using Msg = VoskMessageType;

struct SkinChange {
  static constexpr int kFocusOnly = -1;

  int furnitureId = 0;
  int skin = kFocusOnly;
  bool shouldPlayAppear = false;
  bool isTaskDecoration = false;
};

struct ItemEvent {
  std::string itemId;
  ITEM_STATUS status{};
};

// The dialog box of that type shows the line, and every other box hides.
struct DialogLine {
  static constexpr int kHideAll = -1;
  static constexpr int kStopListening = -2;
  // A hide carries only the type; a greeting a line and perhaps a picture; a conversation both speakers.
  enum class Form { Hide, Greeting, Conversation };

  int dialogType = kHideAll;
  Form form = Form::Hide;
  std::string text;
  // The only or the first speaker. A greeting without one leaves the box's picture as it is.
  std::optional<std::string> npcImage;
  int NPC1Status = 0;
  std::string npcImage2;
  int NPC2Status = 0;
};

struct Message {
  using Payload = std::variant<std::monostate, bool, int, SkinChange, ItemEvent, DialogLine>;

  VoskMessageType type;
  Payload data;

  // Throws when the payload is of another kind.
  template <class T>
  const T& As() const {
    return std::get<T>(data);
  }
};

class IMessageHandle {
 public:
  virtual void Handle(const Message& message) = 0;

 protected:
  ~IMessageHandle() = default;
};

}  // namespace mg
