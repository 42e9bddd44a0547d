// The two screen states of the restaurant in which the player chooses furniture looks. The renovation menu
// has every renovated piece show its renovate bubble; the skin panel lists the renovated skins of one piece,
// previews a tapped one on the piece, buys a locked one with gold and applies the previewed one.
#pragma once

#include <vector>

#include "core/bus/message.h"
#include "engine/scene/state_machine.h"

namespace mg {

struct DecorationData;
struct DecorationState;
class Image;
class Label;
class SkinElement;

namespace screen_state {
inline constexpr char kMainMenu[] = "MainMenuState";
inline constexpr char kMenuDecoration[] = "MenuDecorationState";
inline constexpr char kDecorationSkin[] = "DecorationSkinState";
}  // namespace screen_state

// The screen-state machine on "MainCanvas" of the scene that holds `inScene`; null when there is none.
StateMachine* FindMainCanvas(const Node& inScene);

class MenuDecorationState : public State, public IMessageHandle {
 public:
  static constexpr float kBottomWithBanner = 265, kBottomWithoutBanner = 165;

  std::vector<Ref<Node>> bottomRegions;

  void OnClickMenuBtn();
  void OnClickCaptureBtn() {}

  void Handle(const Message& message) override;
  void OnEnable() override;
  void OnDisable() override;
};

class DecorationSkinPanel : public State, public IMessageHandle {
 public:
  static constexpr float kBottomWithBanner = 320, kBottomWithoutBanner = 185;
  static constexpr int kSecondAreaStoryPiece = 109;
  static constexpr int kRateUsPiece = 113;
  static constexpr char kRateUsTutorial[] = "ShowRateUsPrefab";

  int furnitureId = 0;
  int skin = 0;  // Previewed; -1 after the panel's own close.
  DecorationState* decorationState = nullptr;
  Ref<Node> content;
  Template<SkinElement> skinElementTemplate;
  Ref<Node> applyBtn;
  Ref<Label> txtGold;
  bool shouldBackDecoration = false;
  std::vector<Ref<Node>> bottomRegions;
  bool callBackWhenClose = false;

  void Init(int furniture, bool backToDecoration);
  void ReInit();
  void OnClickApplyBtn();
  void OnClickCloseBtn();

  void Handle(const Message& message) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplySkin();
  void Leave();
  void CheckOnClose();
  void ShowGold();
};

// One skin in the skin panel.
class SkinElement : public Component, public IMessageHandle {
 public:
  int furnitureId = 0;
  int skin = 1;
  Ref<Label> txtCost, txtName;
  Ref<Image> skinIcon;
  Ref<Node> btnUnlock;
  Ref<Image> imgBoder;
  Ref<Node> lockIcon, tickIcon;
  // Borders: locked, owned, applied or selected.
  const char* sprBoder[3] = {"well", "card", "card_green"};
  DecorationState* decorationState = nullptr;
  const DecorationData* decorationData = nullptr;

  static SkinElement& Spawn(const Template<SkinElement>& prefab, int furniture, int skinIndex, Node& parent);

  void SetUpData();
  void OnClick();
  void OnBtnBuySkinClick();

  void Handle(const Message& message) override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool IsLocked() const;
  void ShowPictureLook(bool canApply);
  void ShowBuyLook(bool locked);
};

}  // namespace mg
