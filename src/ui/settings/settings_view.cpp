// The settings popup and the list of languages.
#include "core/audio/button_click_audio.h"
#include "core/developer/clear_all_data_controller.h"
#include "core/developer/debugger_window.h"
#include "core/developer/developer_mode.h"
#include "engine/host/settings.h"
#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui/rating/contact.h"
#include "ui/settings/languages_panel.h"
#include "ui/settings/setting_panel_controller.h"
#include "ui/settings/slider_controller.h"
#include "ui/theme/theme.h"

namespace mg {
namespace {

using Panel = SettingPanelController;
using theme::Tone;

constexpr float kWidth = 920;
// The popup's frame leaves its body 920 - 2 * 44 = 832, so the rows fit with 11 to spare on each
// side.
constexpr float kInnerWidth = 810;
constexpr float kGap = 18;
constexpr float kButtonHeight = 120;

// Keeps a popup as tall as the column in its body, which grows and shrinks with the rows that are shown.
class HugsColumn : public Component {
 public:
  Ref<Node> column;

  // The body keeps fixed margins inside the panel, so adding the difference to the panel brings
  // the body to the column's height. With a body of 700 and a column of 838 the panel grows by
  // 138; once they match, the difference is 0 and the size rests. A shorter column shrinks it the
  // same way.
  void Arrange() override { node().size.y += column->size.y - column->Parent()->Size().y; }
};

// The column starts with no height and takes it from its rows through fitsContent. HugsColumn sits
// on the panel, since it is the panel's own size that it changes.
Node& AddHuggedColumn(const Popup& popup) {
  Node& column = popup.body.AddChild("Rows").Sized(kInnerWidth, 0);
  auto& layout = column.Add<LinearLayout>(Axis::Vertical, kGap);
  layout.fitsContent = true;
  layout.padding.top = 10;
  popup.panel.Add<HugsColumn>().column = column;
  return column;
}

// Two cells of (810 - 18) / 2 = 396 fill a row, and an odd last cell is centred. The grid's height
// follows its cells, which in turn moves the column and the popup.
Node& AddButtonGrid(Node& column, float cellHeight = kButtonHeight) {
  Node& node = column.AddChild("Buttons").Sized(kInnerWidth, 0);
  auto& grid = node.Add<GridLayout>(2, Vec2((kInnerWidth - kGap) / 2, cellHeight), Vec2(kGap));
  grid.fitsContent = grid.centresLastRow = true;
  return node;
}

// The parts of one row that the panel needs later. They are references into the node tree, so they
// last only as long as the row does.
struct SoundRow {
  Button& button;
  Node& onFace;
  Node& offFace;
  SliderController& display;
};

// The whole row is the button; the switch in it only shows the setting.
SoundRow AddSoundRow(Node& column, std::string name, std::string_view icon, Text caption) {
  Node& row = theme::Card(column, std::move(name), {kInnerWidth, 124}, "well");
  theme::Picture(row, icon, {88, 88}).node().Anchor(anchor::kLeft).At(72, 0);
  theme::Write(row, std::move(caption), theme::kHeading.Aligned(anchor::kLeft))
      .node()
      .Fill({140, 10, 310, 10});
  Node& onFace = theme::Picture(row, "switch_on").node().Anchor(anchor::kRight).At(-96, 0);
  // The off face is a child of the on face and covers it. The knob and the status texts also hang
  // from the on face, so hiding that one hides the whole switch.
  Node& offFace = theme::Picture(onFace, "switch_off").node();

  Node& travel = onFace.AddChild("Travel").Sized(60, 0);
  // Taps pass the slider by and reach the row's button, so the slider moves only when code sets
  // its value.
  travel.touchable = false;
  auto& display = travel.Add<SliderController>();
  display.handle = theme::Picture(travel, "knob");
  // Both states use the same knob picture, so a change of value swaps only the status text.
  display.handleSprites = {display.handle->sprite, display.handle->sprite};
  const auto status = [&](const char* key) -> Node& {
    return theme::Write(onFace, Key(key), theme::kCaption.Colored(theme::kSoftInk).Aligned(anchor::kRight),
                        {120, 50})
        .node()
        .At(-144, 0);
  };
  display.statusTexts = {status("txt_off"), status("txt_on")};
  // Both texts stand in the same place, so one must be hidden from the start. This needs the
  // handle and the texts set above, because OnValueChanged uses them without a check.
  display.OnValueChanged(0);
  auto& slider = travel.Add<Slider>();
  slider.knob = display.handle->node();
  slider.changed.Connect(display, &SliderController::OnValueChanged);

  Button& button = theme::MakeButton(row);
  // MakeButton has just added the ButtonClickAudio, so this must come after it.
  row.Get<ButtonClickAudio>()->isNotScale = true;
  return {button, onFace, offFace, display};
}

// A tap changes nothing in the row by itself. It calls the panel's handler, and the panel reaches
// the faces and the switch through the fields filled here.
void AddSoundRows(Node& column, Panel& panel) {
  const SoundRow music = AddSoundRow(column, "Music", "ui_music", Key("txt_music"));
  music.button.OnClick(panel, &Panel::OnMusicSlideValueChanged);
  panel.musicSliderOn = music.onFace;
  panel.musicSliderOff = music.offFace;
  panel.musicSwitch = music.display;

  const SoundRow sfx = AddSoundRow(column, "Sound", "ui_sound", Key("txt_sound"));
  sfx.button.OnClick(panel, &Panel::OnSfxSlideValueChanged);
  panel.sfxSliderOn = sfx.onFace;
  panel.sfxSliderOff = sfx.offFace;
  panel.sfxSwitch = sfx.display;
}

void AddMenu(Node& column, Panel& panel) {
  const Vec2 wide(kInnerWidth, 132);
  panel.saveProgressBtn =
      theme::PriceButton(column, "SaveProgress", "ui_cloud", Key("txt_save_progress"), Tone::Green, wide)
          .OnClick(panel, &Panel::OnClickSaveProgress)
          .node();
  // The same size as the save button, so showing one in place of the other leaves the popup's
  // height as it was.
  panel.progressSavedBtn = theme::Card(column, "ProgressSaved", wide, "well_green");
  theme::Amount(*panel.progressSavedBtn, "tick", Key("txt_progress_saved"));

  Node& grid = AddButtonGrid(column);
  // Entries fill the grid in the order of these calls, two to a row. The node is given back so
  // that the panel can keep those it needs.
  const auto add = [&](std::string name, std::string_view icon, const char* key,
                       void (Panel::*handler)()) -> Node& {
    Button& button = theme::PriceButton(grid, std::move(name), icon, Key(key), Tone::Cream,
                                        {kInnerWidth / 2, kButtonHeight});
    // This must come before OnOneLine, which works out its margins from the text size. The button
    // was made with 120 * 0.4 = 48; at 38 a line needs 51.3 of the height instead of 64.8.
    button.label->style.size = 38;
    return theme::OnOneLine(button).OnClick(panel, handler).node();
  };
  add("Language", "ui_language", "txt_language", &Panel::OnClickLanguageBtn);
  panel.btnGiftCode = add("GiftCode", "ui_ticket", "txt_setting_gift_code", &Panel::OnClickGiftCode);
  add("Contact", "ui_mail", "txt_contact_us", &Panel::OnClickContactUs);
  add("RateUsButton", "ui_star", "txt_rate_us", &Panel::OnClickRateUs);
  add("Privacy", "ui_shield", "txt_privacy", &Panel::OnClickPrivacyPolicy);
  // The store page, with its own mark for a new version.
  panel.newVersionNotification =
      theme::AlertBadge(add("NewVersion", "ui_arrow_up", "txt_store_page", &Panel::OnClickNewVersion));
  panel.logOutBtn = add("LogOut", "ui_logout", "txt_setting_log_out", &Panel::OnClickLogOut);
  panel.BtnDeleteAccount =
      add("DeleteAccount", "ui_trash", "txt_setting_delete_account", &Panel::OnBtnDeleteAccountClick);
}

// For developers only, so its texts are not translated.
void AddDeveloperPanel(const Popup& popup, Node& column, Panel& panel) {
  // Both buttons get the same corner, and SetupCheatBtn shows one of them at a time. They belong
  // to the panel and not the column, so they add nothing to the popup's height.
  const auto corner = [&](std::string name, void (Panel::*handler)()) -> Node& {
    Button& button =
        theme::IconButton(popup.panel, std::move(name), "button_round", Vec2(theme::kTouchTarget));
    theme::Picture(button.node(), "ui_wrench", {60, 60});
    return button.OnClick(panel, handler).node().Anchor(anchor::kTopLeft).At(30, 26);
  };
  panel.showCheatBtn = corner("ShowCheat", &Panel::OnClickShowCheat);
  panel.hideCheatBtn = corner("HideCheat", &Panel::OnClickHideCheat);

  // A set cheatPanel is what tells SetupCheatBtn that the developer controls exist, so the two
  // corner buttons and this card must be built together.
  panel.cheatPanel = theme::Card(column, "Developer", {kInnerWidth, 350}, "well_dark");
  panel.addCoinGemInputField = theme::Field(*panel.cheatPanel, "Amount", "An amount or a task id", Vec2(0));
  panel.addCoinGemInputField->node().Top(96, kGap, kGap);
  Node& grid = panel.cheatPanel->AddChild("Actions").Fill({.top = 130});
  // Three across take 3 * 248 + 2 * 14 = 772 of the card's 810. Two rows take 2 * 96 + 14 = 206,
  // which fits in the 220 left below the field.
  const Vec2 size(248, theme::kTouchTarget);
  grid.Add<GridLayout>(3, size, Vec2(14));
  // The handler's type is left open because some entries pass a member function of the panel and
  // others a lambda that does not use the panel.
  const auto add = [&](std::string name, const char* caption, auto handler) {
    theme::OnOneLine(theme::TextButton(grid, std::move(name), caption, Tone::Purple, size))
        .OnClick(panel, handler);
  };
  add("AddCoins", "Add coins", &Panel::OnClickAddCoinBtn);
  add("AddGems", "Add gems", &Panel::OnClickAddGemBtn);
  add("CompleteTasks", "Finish tasks", &Panel::OnClickCompleteTask);
  add("Level91", "Level 91", &Panel::OnBtnResetLevel91Click);
  add("ClearData", "Clear data", [] { Instantiate(BuildClearAllData, ActiveScene()); });
  add("ShowLog", "Log", [] { DebuggerWindow::Instance()->ShowWindow = true; });
}

}  // namespace

// The height passed is 0 because HugsColumn supplies it. Rows appear in the order they are added,
// so the developer card, if there is one, comes between the menu and the version. The version
// label is created empty.
Panel& BuildSettingPanel(Node& parent) {
  Popup popup = theme::Popup(parent, "SettingsPanel", Key("txt_settings"), {kWidth, 0});
  auto& panel = popup.root.Add<Panel>();
  panel.popUpClip = "sfx_whoosh";
  panel.storeUrl = StoreUrl();
  panel.policyUrl = Settings::GetString("policyUrl");
  popup.close.OnClick(panel, &Panel::OnClickClose);

  Node& column = AddHuggedColumn(popup);
  AddSoundRows(column, panel);
  AddMenu(column, panel);
  // For everyone else the developer fields stay empty, and SetupCheatBtn returns at once.
  if (IsDeveloper()) AddDeveloperPanel(popup, column, panel);
  panel.version = theme::Write(column, {}, theme::kNote, {kInnerWidth, 40});
  return panel;
}

LanguagesPanel& BuildLanguagesPanel(Node& parent) {
  Popup popup = theme::Popup(parent, "Languages", Key("txt_language"), {kWidth, 0});
  auto& panel = popup.root.Add<LanguagesPanel>();
  popup.close.OnClick(panel, &LanguagesPanel::OnClickClose);

  Node& column = AddHuggedColumn(popup);
  for (const std::string& code : Localization::Languages()) {
    Node& row = theme::Card(column, "Language_" + code, {kInnerWidth, 140}, "well");
    // These rows are toggles and do not go through MakeButton, so they add their click sound
    // themselves.
    row.Add<ButtonClickAudio>().isNotScale = true;
    auto& toggle = row.Add<Toggle>();
    // Added before the caption, so the green face lies under the text. The tick is its child and
    // shows and hides with it.
    toggle.onLook = theme::Card(row, "Chosen", Vec2(0), "well_green").Fill();
    theme::Picture(*toggle.onLook, "tick", {72, 72}).node().Anchor(anchor::kRight).At(-70, 0);
    theme::Write(row, Key("language_" + code), theme::kHeading.Sized(50));

    auto& element = row.Add<LanguageElement>();
    element.language = code;
    toggle.changed.Connect(element, &LanguageElement::OnToggleClick);
    // The panel hears of a toggle going off as well as on; the new state is dropped and the toggle
    // itself is passed on.
    toggle.changed.Connect(panel, [&panel, &toggle](bool) { panel.Choose(toggle); });
    // Kept in the order of Localization::Languages(), so an index means the same language in both.
    panel.toogles.push_back(toggle);
  }
  return panel;
}

}  // namespace mg
