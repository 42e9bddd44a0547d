// The settings popup, the language list, rate-us and feedback, as a player reaches them from the home screen.
#include <set>

#include "core/audio/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/developer/debugger_window.h"
#include "core/records/item_id.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "monetization/ads/player_classify_controller.h"
#include "tests/support/game_test.h"
#include "tests/support/stage_test.h"
#include "tests/support/temp_folder.h"
#include "ui/panels/base_panel.h"
#include "ui/rating/rate_us_controller.h"
#include "ui/settings/setting_panel_controller.h"

namespace mg {
namespace {

using testing::Contains;
using testing::StartsWith;

// Turns "%23" into "#" and leaves other characters alone, "+" included. A "%" with fewer than two
// characters behind it is copied as it stands, while two that don't begin a hexadecimal number
// make stoi throw.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// Gives one part more than there are separators, so "a___b" split at "___" is "a" and "b", and an
// empty text is one empty part. Empty parts are kept, which lets a blank field show up in a
// comparison. The separator must not be empty, or the search would never move on.
std::vector<std::string> Split(const std::string& text, std::string_view separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

class SettingsJourney : public GameTest {
 protected:
  static constexpr double kSettle = 0.6;

  // A returning player at `level` with every early tutorial behind them, on the home screen.
  void OpenHome(int level = 3, const std::function<void(GameData&)>& edit = {}) {
    // The save is drafted inside a lambda so that the drafting host is gone before Start brings up
    // the game.
    GameData save = [&] {
      const Host drafting(options);
      GameData draft({{currency_id::kGold, 100}, {currency_id::kGems, 100}, {currency_id::kEnergy, 80}});
      draft.Tutorials = {"10000000",         "3_1_3",           "11100000", "20000000", "204_4_3",
                         "107_6_1",          "209_4_5",         "202_4_5",  "0_1_1_1",  "tutorialDoubBubble",
                         "tutorialRecharge", "TutShowOrderInfo"};
      draft.IIDOnBoard.push_back(NewItem("1_2_4", Point(0)));
      draft.Level = level;
      draft.Day = 100;
      // Runs last, so a test can override any of the values above.
      if (edit) edit(draft);
      return draft;
    }();
    Start(save);
    // With the developer switch on, the log window opens over half the screen at the first line it logs; a
    // developer busy with the settings closes it for good.
    if (const auto window = DebuggerWindow::Instance()) window->AutoShow = window->ShowWindow = false;
    WaitFor("Play");
    RunFor(kSettle);
    // The offer depends on the save, so it is closed only if it has come up. Left open, it would
    // stand in the way of the taps on the home screen.
    if (CanTap("StarterPackPanel/Close")) {
      Tap("StarterPackPanel/Close");
      RunFor(kSettle);
    }
  }
  void OpenSettings() {
    Tap("Settings");
    WaitFor("SettingsPanel/Close");
  }
  // Waiting first lets taps follow each other through popups that are still opening, and settling
  // afterwards lets the result be checked at once. Tests that look at a moment in between use Tap
  // and RunFor themselves.
  void TapAndSettle(std::string_view name) {
    WaitFor(name);
    Tap(name);
    RunFor(kSettle);
  }
  const std::string& LastUrl() {
    const auto& urls = driver().OpenedUrls();
    // Throwing fails the test with a clear reason, where back() on an empty list would be
    // undefined.
    if (urls.empty()) throw std::runtime_error("nothing was opened");
    return urls.back();
  }
  // The subject's parts, and the body, of the last mail opened.
  std::pair<std::vector<std::string>, std::string> LastMail(std::string_view separator) {
    const std::string& url = LastUrl();
    EXPECT_THAT(url, StartsWith("mailto:?subject="));
    // Checked on the raw address: an unescaped "#" would begin a fragment and cut the mail short,
    // and a space isn't allowed in an address.
    EXPECT_EQ(url.find_first_of("# "), std::string::npos) << url;
    // Split before decoding, so that an escaped "&" or "=" within the texts can't pass for a
    // border between fields. The first "=" is the one after "subject".
    const std::vector<std::string> fields = Split(url.substr(url.find('=') + 1), "&body=");
    if (fields.size() != 2) throw std::runtime_error("not one subject and one body: " + url);
    // The subject is decoded as a whole before it is split, since the separator itself may be
    // escaped: "###" travels as "%23%23%23".
    return {Split(PercentDecoded(fields[0]), separator), PercentDecoded(fields[1])};
  }
};

TEST_F(SettingsJourney, TheDevelopersButtonsKeepTheirWordsOnOneLine) {
  // The options are read by the start, so the switch has to be set before OpenHome.
  options.settingsJson = R"({"developer": true})";
  OpenHome();
  OpenSettings();
  Tap("ShowCheat");
  RunFor(kSettle);
  for (Label* label : Find("Developer").Find("Actions")->GetAllInChildren<Label>()) {
    // Counts the distinct heights at which a label's characters sit. Text that has wrapped has two
    // or more, and a label without any characters would fail too, with none.
    std::set<float> lines;
    for (const TextLayout::Character& character : label->Layout().characters) lines.insert(character.pen.y);
    EXPECT_EQ(lines.size(), 1u) << label->GetText();
  }
}

TEST_F(SettingsJourney, TheSwitchesShowAndFlipTheSoundSettings) {
  OpenHome();
  // Starts with music off and sound on, so that the popup has to show each switch by its own
  // setting.
  AudioController::Instance()->SetMusic(false);
  TakeSounds();
  OpenSettings();
  EXPECT_THAT(TakeSounds(), Contains("sfx_whoosh"));
  const Ref<SettingPanelController> panel = Find("SettingsPanel").Get<SettingPanelController>();
  EXPECT_TRUE(panel->musicSliderOff->IsActive());
  EXPECT_FALSE(panel->sfxSliderOff->IsActive());
  EXPECT_THAT(Texts(), Contains(fmt::format("Ver {}_T{}", host().Device().version,
                                            PlayerClassifyController::Instance()->GetPlayerClassifyLevel())));

  TapAndSettle("SettingsPanel/Music");
  EXPECT_TRUE(AudioController::Instance()->Music());
  EXPECT_FALSE(panel->musicSliderOff->IsActive());
  // Music goes back off before sound is touched, so at the next checks both are off. Turning sound
  // on again then shows that the switches flip one at a time.
  TapAndSettle("SettingsPanel/Music");
  TapAndSettle("SettingsPanel/Sound");
  EXPECT_FALSE(AudioController::Instance()->Music());
  EXPECT_FALSE(AudioController::Instance()->SFX());
  EXPECT_TRUE(panel->musicSliderOff->IsActive() && panel->sfxSliderOff->IsActive());
  TapAndSettle("SettingsPanel/Sound");
  EXPECT_TRUE(AudioController::Instance()->SFX());
  TapAndSettle("SettingsPanel/Close");
  EXPECT_FALSE(IsShown("SettingsPanel"));
}

TEST_F(SettingsJourney, ALanguageChosenInTheListChangesTheTextsAtOnceAndIsKept) {
  const std::string spanish = R"({"txt_settings": "Ajustes", "txt_language": "Idioma"})";
  // Laid down before the start with known words, so the test doesn't depend on the shipped
  // translation.
  OverlayAsset("text/es.json", spanish);
  OpenHome();
  OpenSettings();
  TapAndSettle("SettingsPanel/Language");
  EXPECT_TRUE(CanTap("Languages/Language_en") && CanTap("Languages/Language_es"));
  EXPECT_TRUE(IsShown("Languages/Language_en/Chosen"));

  TapAndSettle("Languages/Language_es");
  EXPECT_EQ(Localization::Language(), "es");
  EXPECT_THAT(Texts(), Contains("Ajustes")) << "the settings popup beneath speaks Spanish at once";
  EXPECT_TRUE(IsShown("Languages/Language_es/Chosen"));
  EXPECT_FALSE(IsShown("Languages/Language_en/Chosen"));
  TapAndSettle("Languages/Close");
  TapAndSettle("SettingsPanel/Close");

  // A new run has to come up in Spanish without passing through the language list.
  Restart();
  WaitFor("Play");
  RunFor(kSettle);
  EXPECT_EQ(Localization::Language(), "es");
  OpenSettings();
  EXPECT_THAT(Texts(), Contains("Ajustes"));
}

TEST_F(SettingsJourney, TheMailsNameThePlayerWhateverTheSeparator) {
  OpenHome();
  OpenSettings();
  const DeviceInfo& device = host().Device();
  const std::string type = fmt::format("Type:{}", PlayerClassifyController::Instance()->GetPlayerType());
  // The same five parts are expected from both mails in this order. Only the separator differs,
  // "___" from the settings and "###" from the feedback popup.
  const std::vector<std::string> subject{Data().GetGameData().userID, device.id, device.model, device.version,
                                         type};
  const std::string body = Loc("setting_contactus_detail");

  TapAndSettle("SettingsPanel/Contact");
  EXPECT_EQ(LastMail("___"), std::pair(subject, body));

  TapAndSettle("SettingsPanel/RateUsButton");
  // Three stars lead to feedback only, so Rate must be out of reach.
  TapAndSettle("RateUs/Star3");
  EXPECT_FALSE(CanTap("RateUs/Rate"));
  TapAndSettle("RateUs/Feedback");
  EXPECT_FALSE(IsShown("RateUs")) << "it gives way to the feedback popup";
  TapAndSettle("FeedbackPanel/SendMail");
  EXPECT_EQ(LastMail("###"), std::pair(subject, body)) << "the hashes do not end the address";
  EXPECT_FALSE(IsShown("FeedbackPanel"));
}

TEST_F(SettingsJourney, FiveStarsLeadToTheStoreAndAreNotAskedForAgain) {
  OpenHome();
  OpenSettings();
  TapAndSettle("SettingsPanel/RateUsButton");
  // The last star tapped counts: going from two to five takes Feedback away and lets Rate be used.
  TapAndSettle("RateUs/Star2");
  TapAndSettle("RateUs/Star5");
  EXPECT_FALSE(CanTap("RateUs/Feedback"));
  TapAndSettle("RateUs/Rate");
  EXPECT_EQ(LastUrl(), "market://details?id=org.marigold.game");
  EXPECT_EQ(Prefs::GetInt("rating"), 5);
  EXPECT_FALSE(IsShown("RateUs"));
  // Being out of sight isn't enough. The popup must have left the panel stack too, or the checks
  // that follow would meet a stale entry.
  EXPECT_FALSE(BasePanel::IsShowing(PanelType::RateUsController));

  // False asks for the popup without forcing it, and the rating stored above keeps it away. The
  // settings button brings it up regardless.
  RateUsController::Spawn(ActiveScene(), false);
  RunFor(kSettle);
  EXPECT_FALSE(IsShown("RateUs")) << "unforced, it stays away";
  TapAndSettle("SettingsPanel/RateUsButton");
  EXPECT_TRUE(CanTap("RateUs/Close")) << "the settings still open it";
}

TEST_F(SettingsJourney, AtLevelFourClosingRateUsOffersThePackOnlyWhenOneIsOnOffer) {
  OpenHome(4);
  OpenSettings();
  TapAndSettle("SettingsPanel/RateUsButton");
  // Tap and not TapAndSettle, because the delay is under test: the pack must still be absent 0.3
  // seconds after the close and open by 0.6.
  Tap("RateUs/Close");
  RunFor(0.3);
  EXPECT_FALSE(IsShown("StarterPackPanel"));
  RunFor(0.3);
  EXPECT_TRUE(CanTap("StarterPackPanel/Close"));
  Tap("StarterPackPanel/Close");
  // Ends the first run, so that OpenHome can draft another save and start afresh.
  Stop();

  // With both starter packs bought, nothing is left on offer.
  OpenHome(4, [](GameData& save) { save.ListIAP = {{"starter_1", "1"}, {"starter_2", "1"}}; });
  OpenSettings();
  TapAndSettle("SettingsPanel/RateUsButton");
  TapAndSettle("RateUs/Close");
  // Together with the settling above this is 1.6 seconds, well past the time at which the pack
  // would have come.
  RunFor(1);
  EXPECT_FALSE(IsShown("StarterPackPanel"));
  EXPECT_FALSE(IsShown("ProgressPackPanel"));
  EXPECT_TRUE(CanTap("SettingsPanel/Close"));
}

TEST_F(SettingsJourney, TheStorePageButtonOpensTheStoreAndItsNewVersionMarkStartsHidden) {
  OpenHome();
  OpenSettings();
  EXPECT_FALSE(FindObject<SettingPanelController>()->newVersionNotification->IsActive());
  TapAndSettle("SettingsPanel/NewVersion");
  EXPECT_EQ(LastUrl(), "market://details?id=org.marigold.game");
  EXPECT_TRUE(CanTap("SettingsPanel/Close")) << "the settings stay open";
}

TEST_F(SettingsJourney, PrivacyOpensThePageOrSaysWhyThereIsNone) {
  OpenHome();
  OpenSettings();
  TapAndSettle("SettingsPanel/Privacy");
  EXPECT_TRUE(CanTap("MessagePanel/Ok"));
  // Without an address in the settings, the message must take the place of the page and not come
  // on top of it.
  EXPECT_TRUE(driver().OpenedUrls().empty());
  Stop();

  // The settings are read at the start, hence the Stop above and the second OpenHome.
  options.settingsJson = R"({"policyUrl": "https://marigold.example/privacy"})";
  OpenHome();
  OpenSettings();
  TapAndSettle("SettingsPanel/Privacy");
  EXPECT_EQ(LastUrl(), "https://marigold.example/privacy");
}

TEST_F(SettingsJourney, TheAccountButtonsCloseTheSettingsAndOpenTheirPopups) {
  // A cloud folder for this test alone, empty at the start and alive until the end.
  const TempFolder cloud;
  // In the format string doubled braces stand for single ones, so the result is {"sandbox":
  // {"cloudFolder": "..."}} with the folder's path filled in.
  options.settingsJson = fmt::format(R"({{"sandbox": {{"cloudFolder": "{}"}}}})", cloud.Path());
  OpenHome();
  OpenSettings();
  EXPECT_FALSE(IsShown("SettingsPanel/LogOut") || IsShown("SettingsPanel/DeleteAccount"))
      << "nobody signed in";
  TapAndSettle("SettingsPanel/GiftCode");
  EXPECT_FALSE(IsShown("SettingsPanel"));
  TapAndSettle("GiftCodePanel/Close");

  OpenSettings();
  TapAndSettle("SettingsPanel/SaveProgress");
  EXPECT_FALSE(IsShown("SettingsPanel"));
  TapAndSettle("LoginPanel/LoginFacebook");
  TapAndSettle("LoginPanel/Claim");
  WaitFor("Settings");
  RunFor(kSettle);
  OpenSettings();
  EXPECT_TRUE(IsShown("SettingsPanel/ProgressSaved"));
  EXPECT_FALSE(IsShown("SettingsPanel/SaveProgress"));
  // Each round begins with the settings open, which is why the loop opens them again at its end.
  // Both popups are closed without going through with them, so the player is still signed in for
  // the second round.
  for (const auto& [button, popup] :
       {std::pair{"LogOut", "LogOutPanel"}, {"DeleteAccount", "DeleteAccountPanel"}}) {
    TapAndSettle(std::string("SettingsPanel/") + button);
    EXPECT_FALSE(IsShown("SettingsPanel")) << button;
    TapAndSettle(std::string(popup) + "/Close");
    OpenSettings();
  }
}

using PanelStackTest = StageTest;

TEST_F(PanelStackTest, DestroyedPanelsLeaveItAndATutorialOnTopHoldsIt) {
  auto& rating = scene().AddChild("Rating").Add<BasePanel>();
  rating.OnShow(PanelType::RateUsController);
  EXPECT_EQ(BasePanel::GetCurrentBasePanel(), &rating);
  // The panel is destroyed without OnHide, so the stack has to notice by itself. The frames that
  // follow let the destruction take effect before it is checked.
  rating.node().Destroy();
  RunFrames();
  EXPECT_FALSE(BasePanel::IsShowing(PanelType::RateUsController));
  EXPECT_EQ(BasePanel::GetCurrentBasePanel(), nullptr);

  auto& tutorial = scene().AddChild("Tutorial").Add<BasePanel>();
  auto& languages = scene().AddChild("Languages").Add<BasePanel>();
  tutorial.OnShow(PanelType::Tutorial);
  languages.OnShow(PanelType::LanguagesPanel);
  EXPECT_FALSE(BasePanel::IsShowing(PanelType::LanguagesPanel)) << "it may not cover the tutorial";
  // The languages panel never got onto the stack, so hiding it must not remove whatever is on top.
  languages.OnHide();
  EXPECT_EQ(BasePanel::GetCurrentBasePanel(), &tutorial) << "nor take it off";
  tutorial.OnHide();
  EXPECT_EQ(BasePanel::GetCurrentBasePanel(), nullptr);
}

}  // namespace
}  // namespace mg
