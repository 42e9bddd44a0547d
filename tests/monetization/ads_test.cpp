/*
 * Checks the ads from the bytes of their stored file up to whole runs of the game. The first test
 * takes the string wrapper of that file alone. The AdsJourney tests start the game with a test ad
 * network, call the controllers or move time on, and compare what the player sees with the
 * records, analytics and attribution events written to disk. The ConsentJourney tests do the same
 * for the consent form, whose answer lives in the native preferences. Levels, money spent and the
 * clock are changed while the game runs, so the order of steps within a test matters.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "engine/host/prefs.h"
#include "engine/scene/time.h"
#include "monetization/ads/ad_exemptions.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/app_lovin_ads_controller.h"
#include "monetization/ads/player_classify_controller.h"
#include "monetization/ads/string_record_stream.h"
#include "platform/native_preferences.h"
#include "platform/sandbox/sandbox_ads.h"
#include "tests/monetization/offer_test.h"
#include "tests/support/game_test.h"

namespace mg {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

TEST(StringRecordStream, WrapsOneStringAndReadsNoFurtherThanItsEndRecord) {
  // The s suffix keeps the zero bytes; as a plain literal the expected text would end before its
  // first byte.
  EXPECT_EQ(StringRecordStream::Encode("hi"),
            "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0\2hi\x0b"s);
  const std::string text(300, 'x');
  const std::string stream = StringRecordStream::Encode(text);
  // 300 is 2 * 128 + 44: the low group 44 (0x2c) goes first with its top bit set to announce
  // another, giving 0xac, and then 2.
  EXPECT_EQ(stream.substr(22, 2), "\xac\x02"s) << "the length goes in groups of seven bits, lowest first";
  EXPECT_EQ(StringRecordStream::Decode(stream + "left behind by a longer file"), text);

  std::string notAString = stream;
  // Offset 17 is the '\6' of the short example above, ahead of the string's length and text.
  notAString[17] = '\7';
  // In order: nothing at all, bare JSON without the wrapper, another record in the string's place,
  // a cut after 0xac where a second length byte is due, and a stream that lacks its last byte.
  for (const std::string& bad : {""s, "{\"adsCollection\": []}"s, notAString, stream.substr(0, 23),
                                 stream.substr(0, stream.size() - 1)}) {
    EXPECT_THROW(StringRecordStream::Decode(bad), std::runtime_error) << bad.size();
  }
}

// The game as it ships, with the placements of the shipped player classes and the test ad network.
class AdsJourney : public OfferTest {
 protected:
  AdsJourney() { showsUnaskedAds = true; }

  static AdsController& Ads() { return *AdsController::Instance(); }
  // Reads the file itself rather than the controller's memory, so it shows what a restart would
  // find. No file gives an empty list, but a damaged one throws from Decode().
  std::vector<AdsData> StoredRecords() {
    const std::optional<std::string> bytes = host().Data().Read("ads_data.dat");
    if (!bytes) return {};
    return FromJson<AdsDataCollection>(StringRecordStream::Decode(*bytes)).adsCollection;
  }
  // The placements named by the analytics reports of completed views, in order.
  std::vector<std::string> ViewsReported() const {
    std::vector<std::string> sources;
    std::ifstream lines(folder.Path() + "/sandbox/analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
      const auto record = nlohmann::json::parse(line);
      // A line without an event name reads as "" and is passed over.
      if (record.value("event", "") == "ads_viewed") sources.push_back(record.at("parameters").at("source"));
    }
    return sources;
  }
  // Waiting for a loaded ad first means that a refusal afterwards comes from the rule under test
  // and not from an ad that is still on its way.
  void WaitForInterstitial() {
    RunUntil([] { return AdsController::Instance()->IsInterstitialReady(); });
  }
  // Tries for an interstitial and answers whether one came, closing it.
  bool TryInterstitial() {
    Ads().ShowInterside();
    RunFor(0.5);
    // Nothing on show after half a second counts as a refusal. An ad that did come is closed here,
    // so the next step starts with the game uncovered.
    if (!IsShown("TestAd")) return false;
    WaitFor("TestAd/Close");
    Tap("TestAd/Close");
    RunFor(0.5);
    return true;
  }
};

TEST_F(AdsJourney, EachPlacementOfThePlayersClassHasARecordThatCountsAndCoolsDown) {
  // Returns in quick succession find the app-open ad still loading.
  TolerateError("App open ad is not ready yet.");
  OpenBoardAt(2);
  const std::vector<AdsSetting>& settings =
      PlayerClassifyController::Instance()->GetAdsSettings().adsSettings;
  ASSERT_FALSE(settings.empty());
  std::vector<std::string> stored, wanted;
  for (const AdsData& record : StoredRecords()) {
    stored.push_back(record.adsName);
    EXPECT_EQ(record.adsCount, 0) << record.adsName;
  }
  for (const AdsSetting& setting : settings) wanted.push_back(setting.adsName);
  EXPECT_EQ(stored, wanted) << "a first run writes one fresh record per placement, in order";

  const AdsSetting relax = Ads().GetAdsSettingByName("Ad_Relax");
  ASSERT_GT(relax.adsCooldown, 0);
  EXPECT_FALSE(Ads().HasCooldown("Ad_Relax")) << "a placement never watched is free";
  Ads().OnWatchAdsCompleted("Ad_Relax");
  Ads().OnWatchAdsCompleted("Ad_Relax");
  // The views left stop at zero: a quota of 5 leaves 3, a quota of 1 leaves 0 and not -1.
  EXPECT_EQ(Ads().ViewsLeft("Ad_Relax"), std::max(0, relax.adsQuota - 2));
  // Reads the file anew at each call. A placement without a record gives an empty one, whose count
  // fails the check below.
  const auto storedRelax = [&] {
    for (const AdsData& record : StoredRecords()) {
      if (record.adsName == "Ad_Relax") return record;
    }
    return AdsData{};
  };
  EXPECT_EQ(storedRelax().adsCount, 2) << "each counted view is written at once";
  EXPECT_EQ(ViewsReported(), std::vector<std::string>(2, "Ad_Relax"));

  // Comes back five seconds short of the cooldown. The range below allows for a little time used
  // up by the return itself, and the six seconds after it lead past the end.
  Away(relax.adsCooldown - 5);
  EXPECT_TRUE(Ads().HasCooldown("Ad_Relax"));
  EXPECT_THAT(Ads().GetAdsCooldownSecond("Ad_Relax"), testing::AllOf(testing::Ge(1), testing::Le(5)));
  Away(6);
  EXPECT_FALSE(Ads().HasCooldown("Ad_Relax"));
  EXPECT_EQ(Ads().GetAdsCooldownSecond("Ad_Relax"), 0);
  EXPECT_EQ(Ads().GetAdsDataByName("Ad_Relax").adsCount, 2) << "a count is kept for eighteen hours";
  Away(AdsData::kCountLifeSeconds);
  // The expired count is dropped when the cooldown is asked for, so this call has to come before
  // the count is read.
  Ads().HasCooldown("Ad_Relax");
  EXPECT_EQ(Ads().GetAdsDataByName("Ad_Relax").adsCount, 0);

  Ads().OnWatchAdsCompleted("Not_A_Placement");
  EXPECT_EQ(Ads().GetAdsDataByName("Not_A_Placement").adsCount, 0) << "an unknown placement is never counted";
  EXPECT_EQ(ViewsReported().back(), "Not_A_Placement") << "yet its view is reported";
  // A name without settings falls back to a cooldown of half an hour.
  EXPECT_EQ(Ads().GetAdsSettingByName("Not_A_Placement").adsCooldown, 1800);
}

TEST_F(AdsJourney, StoredRecordsSurviveARestartAndADamagedFileStartsAfresh) {
  OpenBoardAt(2);
  Ads().OnWatchAdsCompleted("Ad_Bubble");
  Restart();
  RunFor(1);
  EXPECT_EQ(Ads().GetAdsDataByName("Ad_Bubble").adsCount, 1);
  EXPECT_TRUE(Ads().HasCooldown("Ad_Bubble"));

  // The game is stopped before its file is overwritten, so that nothing it saves on the way out
  // can replace the damaged text.
  Stop();
  // This is valid JSON but lacks the wrapper around the string, which Decode() refuses with an
  // exception.
  folder.Write("ads_data.dat", "{\"adsCollection\": []}");
  AllowErrors();
  Restart();
  RunFor(1);
  EXPECT_EQ(Ads().GetAdsDataByName("Ad_Bubble").adsCount, 0);
  EXPECT_EQ(StoredRecords().size(), PlayerClassifyController::Instance()->GetAdsSettings().adsSettings.size())
      << "the damaged file is replaced by fresh records";
}

TEST_F(AdsJourney, ThePlayersClassFollowsTheMoneySpentAndElseTheLevel) {
  OpenBoardAt(2);
  // The rows sit on both sides of the borders. Without money the level decides: 6 gives class 0, 7
  // gives 1, 15 gives 2 and 21 gives 3. Half a unit spent still leaves it to the level, while from
  // 0.99 on the amount decides, even at level 1.
  const struct {
    float spent;
    int level;
    int playerClass;
  } cases[] = {{0, 6, 0},     {0, 7, 1},     {0, 14, 1},    {0, 15, 2},    {0, 21, 3},
               {0.5f, 30, 3}, {0.99f, 1, 4}, {9.98f, 1, 4}, {9.99f, 1, 5}, {19.99f, 40, 6}};
  for (const auto& [spent, level, playerClass] : cases) {
    // The class is worked out from the stored amount and the level when asked, so changing both in
    // the running game is enough.
    Prefs::SetFloat(kTotalSpentKey, spent);
    Data().GetGameData().Level = level;
    EXPECT_EQ(PlayerClassifyController::Instance()->GetPlayerClassifyLevel(), playerClass)
        << spent << " spent at level " << level;
  }
}

TEST_F(AdsJourney, InterstitialsWaitForLevelFourAndTheirIntervalAndNeverReachAPayer) {
  OpenBoardAt(3);
  WaitForInterstitial();
  EXPECT_FALSE(TryInterstitial()) << "not before level 4";

  Data().GetGameData().Level = 4;
  EXPECT_TRUE(TryInterstitial());
  EXPECT_EQ(Data().GetGameData().AdsFullCount, 1);
  WaitForInterstitial();
  // Stops ten seconds short of the interval, which the ad just shown has started.
  RunFor(Ads().timeShowAds - 10);
  EXPECT_FALSE(TryInterstitial()) << "the interval has not passed";

  Time::SetScale(0);
  // A minute is far more than the ten seconds still due, so an interval measured in unscaled time
  // would let the next try through.
  RunFor(60);
  Time::SetScale(1);
  EXPECT_FALSE(TryInterstitial()) << "a paused game does not count towards the interval";
  // Ten more seconds suffice, which also shows that the two refused tries did not start the
  // interval again.
  RunFor(10);
  EXPECT_TRUE(TryInterstitial());

  Prefs::SetFloat(kTotalSpentKey, 0.99f);
  WaitForInterstitial();
  // The interval is over and an ad is loaded, so the money spent is the one reason left for the
  // refusal.
  RunFor(Ads().timeShowAds + 1);
  EXPECT_FALSE(TryInterstitial()) << "a player who has paid sees none";
  Prefs::SetFloat(kTotalSpentKey, 0);
  // Had the payer's try left the interval alone, it would be long over by now and this ad would
  // show.
  RunFor(Ads().timeShowAds - 10);
  EXPECT_FALSE(TryInterstitial()) << "the payer's try started the interval all the same";
  // Two ads were shown in all; the refused tries are not counted.
  EXPECT_EQ(Data().GetGameData().AdsFullCount, 2);
}

TEST_F(AdsJourney, TheFifthAndTenthInterstitialsAreAttributedByTheirTokensAlone) {
  OpenBoardAt(4);
  const auto attributed = [&] {
    std::vector<nlohmann::json> events;
    std::ifstream lines(folder.Path() + "/sandbox/attribution.jsonl");
    for (std::string line; std::getline(lines, line);) {
      const auto record = nlohmann::json::parse(line);
      if (record.contains("event")) events.push_back(record["event"]);
    }
    return events;
  };
  // Events may have been written before this point, so the checks below count from here.
  const size_t before = attributed().size();
  // The count is set to one less than the ad about to be shown: 3 makes it the fourth, 4 the fifth
  // and 9 the tenth.
  for (const int shownBefore : {3, 4, 9}) {
    Data().GetGameData().AdsFullCount = shownBefore;
    WaitForInterstitial();
    RunFor(Ads().timeShowAds + 1);
    ASSERT_TRUE(TryInterstitial());
  }
  const std::vector<nlohmann::json> events = attributed();
  ASSERT_EQ(events.size(), before + 2) << "the fourth is not attributed";
  EXPECT_EQ(events[before]["token"], "intr05");
  EXPECT_EQ(events[before + 1]["token"], "intr10");
  for (size_t i = before; i < events.size(); ++i) EXPECT_TRUE(events[i]["partnerParameters"].empty());
}

class ConsentJourney : public GameTest {};

TEST_F(ConsentJourney, ATooShortConsentTextAsksAgainWhilePlayWaitsAndTheAnswerIsKept) {
  options.settingsJson = R"({"ads": {"askConsentEverywhere": true}})";
  const auto consents = [] {
    // The cast to a reference throws if another mediation is in place, so the test cannot go on
    // with the wrong one.
    return dynamic_cast<SandboxAdMediation&>(Service<AdMediation>()).HasUserConsent();
  };
  // Written before the start, so that the game finds this answer when it first looks.
  folder.Write("sandbox/native_prefs.json", R"({"IABTCF_AddtlConsent": "1~2"})");
  Start();
  WaitFor("ConsentForm/Accept");
  EXPECT_EQ(Time::Scale(), 0) << "three characters hold no partner, so the form asks";
  EXPECT_FALSE(consents());
  Tap("ConsentForm/Accept");
  RunFor(0.5);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(consents());

  Restart();
  RunFor(2);
  EXPECT_FALSE(IsShown("ConsentForm")) << "the stored answer holds partners";
  EXPECT_TRUE(consents());
}

// The re-check that scene controls may start: after its interval it asks again while the text refuses, until
// an answer holds; stopped, it asks nothing.
TEST_F(ConsentJourney, TheConsentRecheckAsksAgainUntilAnAnswerHoldsAndAsksNothingOnceStopped) {
  // Has to equal the consentRecheckSeconds in the settings below, since the waits are reckoned
  // from it.
  constexpr double kInterval = 5;
  options.settingsJson = R"({"ads": {"askConsentEverywhere": true, "consentRecheckSeconds": 5}})";
  // Puts a text in place that is shorter still than the "1~2" for which the form asked at the
  // start.
  const auto refuse = [] { Service<NativePreferences>().Set(ConsentForm::kConsentKey, "1~"); };
  folder.Write("sandbox/native_prefs.json", R"({"IABTCF_AddtlConsent": "1~2"})");
  Start();
  WaitFor("ConsentForm/Accept");
  Tap("ConsentForm/Accept");
  RunFor(0.5);
  AppLovinAdsController& bridge = *AppLovinAdsController::ins();

  refuse();
  bridge.CheckShowCMP_Admob();
  bridge.StopCheckShowCMP_Admob();
  // Seven seconds pass with a refusing text, so a re-check of five seconds that was still running
  // would have shown the form.
  RunFor(kInterval + 2);
  EXPECT_FALSE(IsShown("ConsentForm")) << "stopped";

  bridge.CheckShowCMP_Admob();
  RunFor(kInterval - 1);
  EXPECT_FALSE(IsShown("ConsentForm")) << "not before its interval";
  // Four seconds have passed; two more reach just beyond the fifth, when the form is due.
  WaitFor("ConsentForm/Accept", 2);
  Tap("ConsentForm/Accept");
  RunFor(kInterval + 2);
  EXPECT_FALSE(IsShown("ConsentForm")) << "the answer holds";
  // The text refuses once more, yet no form comes: the re-check ended itself at the answer that
  // held and has to be started anew to ask again.
  refuse();
  RunFor(kInterval + 2);
  EXPECT_FALSE(IsShown("ConsentForm")) << "the re-check has ended";
}

TEST_F(AdsJourney, TheAppOpenAdComesFromTheSecondRunOnAndOnReturnsButNotInAdFreeTimeNorToAPayer) {
  // Waits for the ad's close button, so it doubles as the check that an ad came.
  const auto dismiss = [&] {
    WaitFor("TestAd/Close");
    RunFor(0.5);
    Tap("TestAd/Close");
    RunFor(0.5);
  };
  const auto quiet = [&] {
    RunFor(1);
    return !IsShown("TestAd");
  };
  OpenBoardAt(2);
  EXPECT_TRUE(quiet()) << "never in the very first run";

  Restart();
  dismiss();
  EnterBoard();
  EXPECT_TRUE(quiet()) << "once a run, at its first switch";

  Away(60);
  dismiss();
  StartAdFreeTime();
  Away(60);
  EXPECT_TRUE(quiet()) << "held back while ads are removed";
  EXPECT_TRUE(AppLovinAdsController::ins()->IsAdAvailable()) << "and kept for later";
  // The ad-free minutes turned into seconds, with 70 more to be past their end.
  Away(kAdFreeMinutes * 60 + 70);
  dismiss();

  Prefs::SetFloat(kTotalSpentKey, 0.99f);
  RunFor(1);
  Away(60);
  EXPECT_TRUE(quiet()) << "never to a payer";
  EXPECT_THAT(TakeErrors(), testing::Contains("App open ad is not ready yet."));
}

}  // namespace
}  // namespace mg
