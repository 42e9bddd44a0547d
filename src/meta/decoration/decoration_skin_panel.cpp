/*
 * Lets the player preview, buy and apply looks, with OnChangeFurnitureSkin as the link between
 * cells, panel and piece. A tapped cell just broadcasts it; the panel then remembers the skin as
 * previewed, the cells redraw their borders and ticks, and the piece swaps its look. Gold is spent
 * either through a cell's button or by applying a locked skin, while the saved skin changes only
 * on applying. The panel needs Init after it is shown, to learn its piece and build the list. Both
 * screen states broadcast OnDecorationStateDisable when hidden, which makes the pieces drop
 * bubbles and focus.
 */
#include "meta/decoration/decoration_skin_panel.h"

#include "core/audio/audio_controller.h"
#include "core/bus/message_manager.h"
#include "core/data/data_controller.h"
#include "engine/draw/image.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "meta/decoration/decoration_data_controller.h"
#include "meta/decoration/restaurant_layout.h"
#include "meta/missions/daily_missions_controller.h"
#include "monetization/pack_offers/starter_pack_icon.h"
#include "monetization/shop/shop_panel_controller.h"
#include "services/firebase/firebase_service_controller.h"
#include "ui/home/main_menu_state.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

constexpr int kSkinPurchaseMission = 9;
// Higher skins share this last name: skin 5 is shown with the text "txt_decor_look_3".
constexpr int kLastLookName = 3;
constexpr char kSpendSource[] = "coin_spend_unlock_decor";
// A locked skin's picture is shown dimmed.
constexpr Color kLockedLook{0.72f, 0.7f, 0.68f, 1};

DecorationDataController& Decorations() { return *DecorationDataController::Instance(); }

// Stage y grows downward, so the negative value lifts each region above its origin. Empty
// references are skipped.
void PlaceBottom(const std::vector<Ref<Node>>& regions, float fromBottom) {
  for (const Ref<Node>& region : regions) {
    if (region) region->position.y = -fromBottom;
  }
}

void ReportSpend(int price) {
  if (auto firebase = FirebaseServiceController::Instance()) firebase->LogSpend("coin", price, kSpendSource);
}

}  // namespace

// Climbs to the node just below the root of the tree, which is either the canvas itself or the
// scene to search for it. A node without a parent is searched from where it stands.
StateMachine* FindMainCanvas(const Node& inScene) {
  const Node* scene = &inScene;
  while (scene->Parent() && scene->Parent()->Parent()) scene = scene->Parent();
  Node* canvas = scene->name == "MainCanvas" ? const_cast<Node*>(scene) : scene->Find("MainCanvas");
  return canvas ? canvas->Get<StateMachine>() : nullptr;
}

// ---- The renovation menu.

void MenuDecorationState::OnEnable() {
  Subscribe(*this, {Msg::OnBannerStateChange});
  // Has the pieces show their renovate bubbles; the message in OnDisable hides them again.
  Broadcast(Msg::OnDecorationStateEnable);
}

void MenuDecorationState::OnDisable() {
  Unsubscribe(*this, {Msg::OnBannerStateChange});
  Broadcast(Msg::OnDecorationStateDisable);
}

void MenuDecorationState::Handle(const Message& message) {
  // The banner message is the only one subscribed to here, so its bool can be read without looking
  // at the type.
  PlaceBottom(bottomRegions, message.As<bool>() ? kBottomWithBanner : kBottomWithoutBanner);
}

void MenuDecorationState::OnClickMenuBtn() {
  ChangeState(screen_state::kMainMenu);
  if (auto missions = DailyMissionsController::Instance()) missions->CheckNotification();
}

// ---- The skin panel.

void DecorationSkinPanel::OnEnable() {
  Subscribe(*this, {Msg::OnBannerStateChange, Msg::OnChangeFurnitureSkin});
}

void DecorationSkinPanel::OnDisable() {
  if (content) {
    // The list is a copy, so destroying cells while walking it is fine; they go from last to
    // first.
    const std::vector<Node*> cells = content->Children();
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) (*cell)->Destroy();
  }
  // The piece on show leaves its focus look on this message, however the panel was closed.
  Broadcast(Msg::OnDecorationStateDisable);
  Unsubscribe(*this, {Msg::OnBannerStateChange, Msg::OnChangeFurnitureSkin});
}

void DecorationSkinPanel::Init(int furniture, bool backToDecoration) {
  furnitureId = furniture;
  shouldBackDecoration = backToDecoration;
  decorationState = Decorations().GetDecorationState(furnitureId);
  ReInit();
}

// Rebuilds the list from the saved state and drops any earlier preview. A piece without a state
// gets no cells.
void DecorationSkinPanel::ReInit() {
  skin = decorationState ? decorationState->Skin() : 0;
  content->DestroyChildren();
  const int skins = decorationState ? static_cast<int>(decorationState->skins.size()) : 0;
  // Entry 0 is the look before renovation and is not for choosing, so four entries give the cells
  // 1, 2 and 3.
  for (int index = 1; index < skins; ++index)
    SkinElement::Spawn(skinElementTemplate, furnitureId, index, *content);
  // This is the starting look of the button; each later skin change decides it anew from the
  // previewed skin.
  applyBtn->SetActive(skin != 0);
  ShowGold();
}

void DecorationSkinPanel::ShowGold() {
  if (txtGold) txtGold->SetText(std::to_string(Data().Gold()));
}

void DecorationSkinPanel::Handle(const Message& message) {
  // Has to come first, because the two messages carry different payloads: a bool here, a
  // SkinChange below.
  if (message.type == Msg::OnBannerStateChange) {
    return PlaceBottom(bottomRegions, message.As<bool>() ? kBottomWithBanner : kBottomWithoutBanner);
  }
  const SkinChange& change = message.As<SkinChange>();
  // A change to another piece leaves the preview alone.
  if (change.furnitureId == furnitureId) skin = change.skin;
  applyBtn->SetActive(decorationState && decorationState->CanApplySkin(skin));
  ShowGold();
}

void DecorationSkinPanel::OnClickApplyBtn() {
  ApplySkin();
  CheckOnClose();
}

// Ends in Leave on each path. An index outside the list, such as -1, changes nothing, and a locked
// skin is bought first if the gold covers its price; gold equal to the price is enough.
void DecorationSkinPanel::ApplySkin() {
  if (!decorationState || skin < 0 || skin >= std::ssize(decorationState->skins)) return Leave();
  const int price = Decorations().GetDecorationData(furnitureId).Price(skin);
  if (decorationState->skins[skin] == DecorationState::kLocked && Data().Gold() >= price) {
    Data().AddGold(-price);
    // Gold and ownership both change before the broadcast, so that listeners read the finished
    // purchase.
    decorationState->skins[skin] = DecorationState::kOwned;
    Broadcast(Msg::OnDataChange);
    ReportSpend(price);
  }
  // Asked after the purchase, so a skin bought just now can be applied by the same press.
  if (decorationState->CanApplySkin(skin)) Decorations().SetDecorationSkin(furnitureId, skin, false);
  Leave();
}

void DecorationSkinPanel::OnClickCloseBtn() {
  // Names the piece but no skin, on which the piece gives up an unapplied preview and returns to
  // its saved look.
  Broadcast(Msg::OnChangeFurnitureSkin, SkinChange{furnitureId});
  Leave();
  CheckOnClose();
}

void DecorationSkinPanel::Leave() {
  // The state machine hides this state, which ends the panel; what follows must not need it shown.
  const bool toMenu = std::exchange(shouldBackDecoration, false);
  ChangeState(toMenu ? screen_state::kMenuDecoration : screen_state::kMainMenu);
}

// Runs at most one follow-up, in this order of precedence. For the story piece `callBackWhenClose`
// is not read and so stays pending; for the rating piece it gets its turn once that tutorial is
// done.
void DecorationSkinPanel::CheckOnClose() {
  if (furnitureId == kSecondAreaStoryPiece) {
    if (auto home = MainMenuState::Instance()) home->CheckShowStory_OpenRes2();
  } else if (furnitureId == kRateUsPiece && !Data().IsDoneTutorial(kRateUsTutorial)) {
    // Marked before the prompt is shown, so that later closes do not ask again.
    Data().AddDoneTutorial(kRateUsTutorial);
    if (auto home = MainMenuState::Instance()) home->ShowRateUsPrefab();
  } else if (std::exchange(callBackWhenClose, false)) {
    if (auto offers = StarterPackIcon::Instance(); offers && offers->IsPackActive()) offers->OnClick();
  }
}

// ---- One skin.

SkinElement& SkinElement::Spawn(const Template<SkinElement>& prefab, int furniture, int skinIndex,
                                Node& parent) {
  // It starts, and reads its skin, after this.
  SkinElement& cell = Instantiate(prefab, parent);
  cell.furnitureId = furniture;
  cell.skin = skinIndex;
  cell.node().name = fmt::format("Skin_{}", skinIndex);
  return cell;
}

// Reads the ids that Spawn filled in, so those must be set before the cell starts.
void SkinElement::Start() {
  decorationState = Decorations().GetDecorationState(furnitureId);
  decorationData = &Decorations().GetDecorationData(furnitureId);
  SetUpData();
  Subscribe(*this, {Msg::OnChangeFurnitureSkin});
}

void SkinElement::OnDestroy() { Unsubscribe(*this, {Msg::OnChangeFurnitureSkin}); }

// A missing state or an index past the end counts as locked. The order of the tests matters, as
// the last one indexes the list.
bool SkinElement::IsLocked() const {
  return !decorationState || skin >= std::ssize(decorationState->skins) ||
         decorationState->skins[skin] == DecorationState::kLocked;
}

void SkinElement::ShowPictureLook(bool canApply) {
  if (skinIcon) skinIcon->color = canApply ? kWhite : kLockedLook;
}

// The button stays on an owned skin, where it previews, in the grey of one that has nothing left to sell; it
// says the look is the player's rather than showing a price.
void SkinElement::ShowBuyLook(bool locked) {
  // Without a Button the cost text is left as it was too.
  Button* buy = btnUnlock->Get<Button>();
  if (!buy) return;
  theme::Retone(*buy, locked ? theme::Tone::Orange : theme::Tone::Grey);
  if (buy->icon) buy->icon->node().SetActive(locked);
  if (locked) {
    txtCost->SetText(std::to_string(decorationData->Price(skin)));
  } else {
    txtCost->SetText(Key("txt_decor_owned"));
  }
}

// Draws the cell from the saved state; later previews change it through Handle.
void SkinElement::SetUpData() {
  if (!decorationState) return;
  const bool locked = IsLocked();
  const bool canApply = decorationState->CanApplySkin(skin);
  const bool current = decorationState->Skin() == skin;
  if (txtName) txtName->SetText(Key(fmt::format("txt_decor_look_{}", std::min(skin, kLastLookName))));
  tickIcon->SetActive(current);
  // Locked wins over applied, and applied over merely owned.
  imgBoder->SetSprite(locked ? sprBoder[0] : current ? sprBoder[2] : sprBoder[1]);
  lockIcon->SetActive(locked);
  ShowBuyLook(locked);
  // The picture changes only when the layout's sprite exists; otherwise the icon keeps both its
  // picture and its colour.
  if (const std::string picture = RestaurantLayout::Shipped().PieceSprite(furnitureId, skin);
      HasSprite(picture)) {
    skinIcon->SetSprite(picture);
    ShowPictureLook(canApply);
  }
  // The applied skin selects itself, so the panel opens with it as the previewed one.
  if (current) OnClick();
}

// Changes nothing on the cell itself; its border follows when the message comes round to Handle.
void SkinElement::OnClick() { Broadcast(Msg::OnChangeFurnitureSkin, SkinChange{furnitureId, skin}); }

void SkinElement::Handle(const Message& message) {
  const SkinChange& change = message.As<SkinChange>();
  if (change.furnitureId != furnitureId || !decorationState) return;
  const bool canApply = decorationState->CanApplySkin(skin);
  // The green border follows the preview, but the tick moves only between skins that can be
  // applied. With skin 1 applied, tapping a locked skin 2 turns 2 green without a tick and 1 keeps
  // its own; tapping an owned skin 3 moves the tick there.
  if (change.skin == skin) {
    imgBoder->SetSprite(sprBoder[2]);
    if (canApply) tickIcon->SetActive(true);
  } else if (canApply) {
    imgBoder->SetSprite(sprBoder[1]);
    if (decorationState->CanApplySkin(change.skin)) tickIcon->SetActive(false);
  } else {
    imgBoder->SetSprite(sprBoder[0]);
  }
}

void SkinElement::OnBtnBuySkinClick() {
  if (!decorationState) return;
  const int price = decorationData->Price(skin);
  if (Data().Gold() < price) {
    PlaySfx("sfx_error");
    // An active starter pack is offered in place of the coin shop.
    if (auto offers = StarterPackIcon::Instance(); offers && offers->IsStarterPackActive())
      return offers->OnClick();
    if (auto topBar = TopBarController::Instance()) topBar->OnClickOpenShop("CoinShop");
    ShopPanelController::CancelActionAfterClose();
    return;
  }
  if (IsLocked()) {
    Data().AddGold(-price);
    // Paid and owned before the broadcast below, because the panel answers it by checking whether
    // the skin can be applied and by showing the gold again.
    decorationState->skins[skin] = DecorationState::kOwned;
    PlaySfx("sfx_purchase");
    Broadcast(Msg::OnChangeFurnitureSkin, SkinChange{furnitureId, skin});
    // Handle redraws only the border and tick, so the lock, button and picture are updated here.
    lockIcon->SetActive(false);
    ShowBuyLook(false);
    ShowPictureLook(true);
    Broadcast(Msg::OnDataChange);
    ReportSpend(price);
    if (auto missions = DailyMissionsController::Instance())
      missions->OnAddDailyMissionsDataValue(kSkinPurchaseMission, 1);
    return;
  }
  // Reached with a skin already owned, where the button previews the look just as a tap on the
  // cell does.
  Broadcast(Msg::OnChangeFurnitureSkin, SkinChange{furnitureId, skin});
}

}  // namespace mg
