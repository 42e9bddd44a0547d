/*
 * Builds the node tree of the selected item's bar and hands its parts to InfoDetailController.
 * Buttons are created hidden in one row at the right, each tied to a handler of the controller,
 * which later decides what to show. The texts lie in a panel of their own that gives way to the
 * visible buttons. Nothing here reads an item: captions and values that depend on one are left
 * empty, and their labels are stored in the controller's fields.
 */
#include "board/info_bar/info_bar_view.h"

#include "board/info_bar/gray_all_image.h"
#include "board/info_bar/info_detail_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using theme::Tone;
using Bar = InfoDetailController;

constexpr Vec2 kActionSize{164, 136};
constexpr float kActionGap = 8;
constexpr Insets kTextMargins{28, 46, 26, 22};
constexpr float kNameLeft = 24, kNameWidth = 580;
constexpr TextStyle kDescription = theme::kBody.Sized(30).Aligned(anchor::kLeft);

// Gives the texts whatever room the buttons leave.
class BesideActions : public Component {
 public:
  Ref<Node> actions;

  // Hidden buttons take no room. Two visible ones add 2 × (164 + 8) = 344 to the right margin, and
  // with none the texts get the full width.
  void Arrange() override {
    Insets margins = kTextMargins;
    for (size_t i = 0; i < actions->ChildCount(); ++i) {
      if (actions->Child(i).IsActive()) margins.right += kActionSize.x + kActionGap;
    }
    node().Fill(margins);
  }
};

// Holds references into the node tree, so it serves only while the bar is being built; the
// controller keeps the nodes and labels it needs from it.
struct Action {
  Button& button;
  Label& caption;

  Node& node() const { return button.node(); }
  Label& value() const { return *button.label; }
};

// A caption above an icon and a value.
Action AddAction(Bar& bar, const char* name, Tone tone, Text caption, const char* icon, Text value,
                 void (Bar::*handler)()) {
  Button& button = theme::PriceButton(*bar.Actions, name, icon, std::move(value), tone, kActionSize);
  // Hidden from the start, so a new bar without an item offers no action.
  button.OnClick(bar, handler).node().SetActive(false);
  button.icon->node().Sized(52, 52);
  button.label->style.size = 36;
  // Lowers the row of icon and value to leave the strip above it to the caption.
  button.label->node().Parent()->Fill({10, 54, 10, 22});
  Label& title = theme::Write(button.node(), std::move(caption), button.label->style.Sized(28));
  title.node().Top(40, 14, 12);
  return {button, title};
}

void AddSaleActions(Bar& bar) {
  const auto sell = [&] {
    return AddAction(bar, "Sell", Tone::Orange, Key("txt_sell"), "icon_Coin", {}, &Bar::OnBtnSellClick);
  };
  // Two equal buttons with one handler, each with a price label of its own. Both labels have to be
  // filled by whoever shows the buttons.
  const Action source = sell(), other = sell();
  bar.BtnSell = source.node();
  bar.txtSellPreice = source.value();
  bar.BtnSell2 = other.node();
  bar.txtSellPreice1 = other.value();
  // Runs the same handler as the sell buttons; just the look differs, and no value label is kept
  // as there is no price to show.
  bar.BtnRemove =
      AddAction(bar, "Remove", Tone::Orange, Key("txt_remove"), "ui_trash", {}, &Bar::OnBtnSellClick).node();
  bar.BtnUndo =
      AddAction(bar, "Undo", Tone::Blue, Key("txt_undo"), "ui_back", {}, &Bar::OnBtnUndoSellClick).node();
}

void AddBubbleActions(Bar& bar) {
  const Action video = AddAction(bar, "UnlockVideo", Tone::Blue, {}, "ui_video", Key("txt_free"),
                                 &Bar::OnBtnUnlockBubbleAdsClick);
  bar.btnUnlockBubbleAds = video.node();
  // The value already says that the video is free, so the countdown goes into the caption.
  bar.bubbleAdsCountDownText = video.caption;
  const Action gems = AddAction(bar, "Unlock", Tone::Green, {}, "icon_Gem", {}, &Bar::OnBtnUnlockClick);
  bar.btnUnlock = gems.node();
  bar.txtbtnUnlockCooldown = gems.caption;
  bar.txtUnlockCost = gems.value();

  // The gift's buttons bear the same names as the bubble's, so a search by name can meet either
  // pair; the controller's fields tell them apart.
  bar.BtnAdsUnlockLuckyGift = AddAction(bar, "UnlockVideo", Tone::Blue, Key("txt_open"), "ui_video",
                                        Key("txt_free"), &Bar::OnClickUnlockLuckyGift)
                                  .node();
  // Shares its handler with the gem button of ordinary bubbles. OnBtnUnlockClick recognises a
  // lucky gift by its record.
  const Action gift = AddAction(bar, "Unlock", Tone::Green, {}, "icon_Gem", {}, &Bar::OnBtnUnlockClick);
  bar.btnUnlockLuckyGifGem = gift.node();
  bar.txtAdsUnlockLuckyGiftCountDown = gift.caption;
  bar.txtUnlockLuckyGiftCost = gift.value();
}

void AddTimerActions(Bar& bar) {
  const Action open = AddAction(bar, "OpenChest", Tone::Green, Key("txt_Unlock"), "ui_clock", {},
                                &Bar::OnBtnBtnOpenChestClick);
  bar.BtnOpenChest = open.node();
  bar.txtOpenTime = open.value();
  // One button serves both recharging and speeding up, so its caption is left empty and stored for
  // the controller to fill.
  const Action gems =
      AddAction(bar, "SpeedUp", Tone::Green, {}, "icon_Gem", {}, &Bar::OnClickBtnRechargeOrBtnSpeedUp);
  bar.btnRechargeOrSpeedUp = gems.node();
  bar.txtBtnSpeedUpTitle = gems.caption;
  bar.txtSpeedUpCost = gems.value();
  const Action video = AddAction(bar, "SpeedUpVideo", Tone::Blue, Key("txt_Speed_Up"), "ui_video",
                                 Key("txt_free"), &Bar::OnBtnSpeedAdsClick);
  bar.btnRechargeAds = video.node();
  bar.ButtonSpeedUpAds = video.button;
  // Sits on this button's node, so greying it leaves the other buttons in colour.
  bar.gaiBtnSpeedUpAds = video.node().Add<GrayAllImage>();
  bar.txtSpeedUpAdsCooldown = video.caption;
}

void AddTexts(Bar& bar) {
  Node& texts = bar.Info->AddChild("Texts").Fill(kTextMargins);
  // Attached to the parent of the description and the sold note, so both are narrowed together.
  texts.Add<BesideActions>().actions = bar.Actions;
  bar.txtInfoDes = theme::Write(texts, {}, kDescription);
  bar.txtInfoDes->node().Fill();
  bar.UndoSell = theme::Write(texts, Key("txt_info_sold"), kDescription).node().Fill().SetActive(false);
  // A child of Info and not of the text panel, so the buttons do not narrow it. It is not hidden
  // here, and so it is what an unused bar shows.
  bar.IntroduceText =
      theme::Write(*bar.Info, Key("txt_info_intro"), theme::kBody.Sized(33).Colored(theme::kSoftInk))
          .node()
          .Fill({28, 24, 28, 32});

  // Wide enough for the longest name with its level.
  bar.txtInfoName = theme::Ribbon(*bar.Info, {}, {kNameWidth, 72});
  bar.txtInfoName->style.size = 34;
  // Position and visibility are set on the label's parent, the ribbon, so that hiding it takes the
  // name along. The ribbon is centred at 24 + 580 / 2 = 314 and ends at 604; the info button at
  // 646 stands just beyond.
  bar.txtInfoName->node()
      .Parent()
      ->Anchor(anchor::kTopLeft)
      .At(kNameLeft + kNameWidth / 2, 6)
      .SetActive(false);
  Button& info = theme::IconButton(*bar.Info, "ItemInfo", "button_info", {64, 68});
  bar.BtnInfoDetail = info.OnClick(bar, &Bar::OnBtnInfoClick)
                          .node()
                          .Anchor(anchor::kTopLeft)
                          .At(kNameLeft + kNameWidth + 42, 2)
                          .SetActive(false);
}

}  // namespace

// Info and Actions must exist before the helpers run, as these dereference both.
InfoDetailController& BuildInfoBar(Node& parent, Vec2 size) {
  auto& bar = theme::Card(parent, "InfoBar", size).Add<InfoDetailController>();
  bar.Info = bar.node().AddChild("Info").Fill();
  bar.Actions = theme::Row(bar.node(), kActionGap, anchor::kRight).Fill({0, 44, 18, 16});
  AddTexts(bar);
  AddSaleActions(bar);
  AddBubbleActions(bar);
  AddTimerActions(bar);
  bar.BtnUseType4 =
      AddAction(bar, "Use", Tone::Green, Key("txt_use"), "ui_star", {}, &Bar::OnBtnUseType4Click).node();
  return bar;
}

}  // namespace mg
