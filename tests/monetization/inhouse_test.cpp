// The in-house ads kit: its client against the development server after a backend login, its formats, its
// store, and its own placement controller.
#include <nlohmann/json.hpp>

#include "monetization/ads/string_record_stream.h"
#include "monetization/inhouse/base_ads_controller.h"
#include "monetization/inhouse/zelt_ads_controller.h"
#include "monetization/inhouse/zelt_formats.h"
#include "services/backend/zelt_client.h"
#include "tests/monetization/cross_promo_fixture.h"
#include "tests/support/stage_test.h"

namespace mg::Zelt {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kAction[] = "/api/ads/action";
constexpr char kBistro[] = "https://marigold.example/bistro";

class ThreadedInHouseTest : public AdNetworkTest {
 protected:
  ZeltAdsController& Controller() { return *ZeltAdsController::Instance(); }

  void OpenCached(bool first = true) {
    OpenHome(first);
    // Downloading() is a number of files, and waiting for it to reach 0 as well keeps a test from
    // going on while a file is still under way.
    RunUntilAnswered([this] { return AllCached("house_") && Controller().Downloading() == 0; });
  }

  std::vector<nlohmann::json> Actions() const {
    std::vector<nlohmann::json> actions;
    for (const std::string& body : Bodies(kAction)) actions.push_back(nlohmann::json::parse(body));
    return actions;
  }
  int Actions(int act, int type) const {
    // The whole body has to equal this object, so a report with an extra or a missing field is not
    // counted. Act 1 is a show and 2 a click; the types used below are 1 for the icon, 4 for the
    // portrait picture and 6 for the portrait video.
    const nlohmann::json wanted = {{"campId", "house-bistro"}, {"act", act}, {"type", type}};
    return static_cast<int>(std::ranges::count(Actions(), wanted));
  }
};

TEST_F(ThreadedInHouseTest, LoadsAfterLoginCachesShowsTapsAndReportsEveryFormat) {
  OpenCached();
  for (const auto& received : server.Log()) {
    // Only the ad calls are checked for a token, since the login that provides it is in the same
    // log.
    if (received.path == "/api/ads" || received.path == kAction) EXPECT_FALSE(received.token.empty());
  }
  const auto store = ReadFile(folder.Path() + "/" + ZeltAdsController::kDataFile);
  ASSERT_TRUE(store);
  EXPECT_THAT(StringRecordStream::Decode(*store), HasSubstr(R"("fileName":"house_portrait.mp4")"));

  // The icon fills after ten seconds of real time, from the store of the run before; its show asks for
  // the campaign again.
  OpenCached(false);
  // This is read before the icon shows, because the show itself raises the count that the wait
  // below compares with it.
  const int asked = server.Count("/api/ads");
  WaitFor("InHouseIcon/Tile", 15);
  RunUntilAnswered([&] { return Actions(1, 1) == 1 && server.Count("/api/ads") > asked; });
  if (Gallery()) Shot(fmt::format("{}/inhouse_icon.png", Gallery()));
  Tap("InHouseIcon/Tile");
  Tap("InHouseIcon/Tile");
  // Two taps open the page twice, but the wait is for a single click report.
  RunUntilAnswered([&] { return Actions(2, 1) == 1; });
  EXPECT_THAT(OpenedUrls(), ElementsAre(kBistro, kBistro));

  // On a portrait screen the picture is the portrait one, with a countdown of five.
  int clicks = 0, closes = 0;
  // The events are static and outlive the test, while these handlers hold references to its local
  // counters. Both must be removed before the test ends, or a later event would write to counters
  // that are gone.
  const auto* clicked = ZeltAdsController::OnAdClickEvent.Add([&](const ZeltAdsData&) { ++clicks; });
  const auto* closed = ZeltAdsController::OnAdCloseEvent.Add([&](const ZeltAdsData&) { ++closes; });
  ASSERT_TRUE(Controller().IsInterstitialAdsReady());
  Controller().ShowInterstitial();
  RunFrames(2);
  auto* picture = FindObject<ZeltInterstitialAds>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->adsData->type, ZeltAdsType::AdFullPortrait);
  EXPECT_EQ(picture->countDownText->GetText(), "5");
  EXPECT_FALSE(CanTap("Close"));
  RunFor(2.5);
  if (Gallery()) Shot(fmt::format("{}/inhouse_picture.png", Gallery()));
  for (int tap = 0; tap < 3; ++tap) Tap("Creative");
  // With the 2.5 seconds above this makes 5.5, just past the countdown of five.
  RunFor(3);
  Tap("Close");
  RunUntilAnswered([&] { return Actions(1, 4) == 1 && Actions(2, 4) == 1; });
  // The event is raised for each of the three taps, while the server is expected to hold one click
  // report for the picture. The pages opened come to five: two from the icon and three from here.
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(OpenedUrls().size(), 5u);

  // The video plays by its time stamps and rewards the player who sits through its countdown.
  int rewarded = 0, gaveUp = 0;
  ASSERT_TRUE(Controller().IsVideoRewardAdsReady());
  // Sounds made so far are taken out first, so that the opening sound found below belongs to the
  // video.
  TakeSounds();
  Controller().ShowVideoAds([&] { ++rewarded; }, [&] { ++gaveUp; });
  RunFrames(1);
  EXPECT_THAT(TakeSounds(), Contains("sfx_popup_open"));
  auto* video = FindObject<ZeltVideoAds>();
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->adsData->type, ZeltAdsType::VideoAdPortrait);
  RunUntilAnswered([&] { return video->videoPlayer->FrameSeconds() >= 0.3; });
  const std::vector<uint8_t> early = video->videoPlayer->FramePixels();
  if (Gallery()) Shot(fmt::format("{}/inhouse_video_early.png", Gallery()));
  RunUntilAnswered([&] { return video->videoPlayer->FrameSeconds() >= 1.5; });
  EXPECT_NE(video->videoPlayer->FramePixels(), early);
  if (Gallery()) Shot(fmt::format("{}/inhouse_video_late.png", Gallery()));
  RunFor(9);
  // The star is heard while the video is still open: the reward is earned when the countdown ends,
  // and its callback is checked after Close.
  EXPECT_THAT(TakeSounds(), Contains("sfx_star")) << "the reward is earned";
  if (Gallery()) Shot(fmt::format("{}/inhouse_video_done.png", Gallery()));
  Tap("Close");
  RunFrames(2);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(gaveUp, 0);
  EXPECT_EQ(closes, 2);
  RunUntilAnswered([&] { return Actions(1, 6) == 1; });
  ZeltAdsController::OnAdClickEvent.Remove(clicked);
  ZeltAdsController::OnAdCloseEvent.Remove(closed);
}

TEST_F(ThreadedInHouseTest, ARestartDownloadsNothingAgain) {
  OpenCached();
  EXPECT_EQ(Downloads("house_"), 5);
  const int asked = server.Count("/api/ads");
  OpenCached(false);
  RunUntilAnswered([&] { return server.Count("/api/ads") > asked; });
  // A second of running gives a download started by the new reply time to appear in the count
  // before it is compared.
  RunFor(1);
  EXPECT_EQ(Downloads("house_"), 5);
  EXPECT_TRUE(Controller().IsVideoRewardAdsReady());
  EXPECT_TRUE(Controller().GetAdsData(ZeltAdsType::Icon));
}

TEST_F(ThreadedInHouseTest, ALaterLoginReachesOnlyTheControllerOfTheSceneThatIsOpen) {
  OpenCached();
  WaitFor("Play");
  GoToBoard();
  // The board has a controller of its own, which asks for the ads as well. Its request has to be
  // over before the counts are read, or it would be mistaken for an effect of the login below.
  RunUntilAnswered([&] { return Controller().Downloading() == 0 && server.Count("/api/ads") >= 2; });
  RunFor(1);
  const int asked = server.Count("/api/ads"), logins = server.Count("/api/auth/login");
  ZeltClient::GetInstance()->Login();
  RunUntilAnswered(
      [&] { return server.Count("/api/auth/login") > logins && server.Count("/api/ads") > asked; });
  RunFor(1);
  // Exactly one more request: a controller of the closed home scene that still listened for logins
  // would have made it two.
  EXPECT_EQ(server.Count("/api/ads"), asked + 1);
  // The board has room for one icon beside its orders.
  WaitFor("InHouseIcon/Tile", 15);
  if (Gallery()) Shot(fmt::format("{}/board_icons.png", Gallery()));
}

TEST_F(ThreadedInHouseTest, DamageAndFailuresLeaveTheGamePlaying) {
  AllowErrors();
  server.SetCreative("house_icon.png", "GIF89a, or so it says");
  server.SetAnswer(Answer::ServerError, "/creatives/house_portrait.mp4");
  OpenHome();
  // A refused file counts as a download too, so the total reaches five although the portrait video
  // never arrives.
  RunUntilAnswered([&] { return Downloads("house_") == 5 && Controller().Downloading() == 0; });
  EXPECT_FALSE(Cached("house_portrait.mp4"));
  EXPECT_FALSE(Controller().GetAdsData(ZeltAdsType::VideoAdPortrait));

  // A video that is not at hand: the landscape one is, but the screen is portrait.
  std::vector<std::string> failures;
  const auto* failed = ZeltAdsController::OnAdLoadFailEvent.Add(
      [&](const std::exception& error) { failures.emplace_back(error.what()); });
  int called = 0;
  // Being ready takes a video of either orientation, so the cached landscape one is enough. The
  // show then looks for the portrait one, does not find it, and raises the failure event instead
  // of a callback.
  EXPECT_TRUE(Controller().IsVideoRewardAdsReady());
  Controller().ShowVideoAds([&] { ++called; }, [&] { ++called; });
  RunFrames(2);
  EXPECT_EQ(FindObject<ZeltVideoAds>(), nullptr);
  EXPECT_THAT(failures, ElementsAre("Load Ad VideoAdPortrait failed"));
  ZeltAdsController::OnAdLoadFailEvent.Remove(failed);

  // The icon with a damaged picture hides.
  RunFor(12);
  EXPECT_FALSE(IsShown("InHouseIcon"));

  // A store cut short is logged and leaves the store as it was.
  Stop();
  const std::string stored = ReadFile(folder.Path() + "/" + ZeltAdsController::kDataFile).value();
  // Cutting 40 bytes off the end leaves a store that begins well but cannot be read to its end.
  folder.Write(ZeltAdsController::kDataFile, stored.substr(0, stored.size() - 40));
  OpenHome(false);
  RunUntilAnswered([&] { return !TakeErrors().empty(); });
  RunUntilAnswered([&] { return Controller().GetAdsData(ZeltAdsType::AdFullPortrait).has_value(); });
  GoToBoard();
  // Neither the reward nor the give-up callback has run since the failed show, not even after the
  // restart.
  EXPECT_EQ(called, 0);
}

// A reply may list any number of ads: a few are taken, and their files come one after the other.
TEST_F(ThreadedInHouseTest, AReplyOfThousandsOfAdsDownloadsAFewOneAtATime) {
  constexpr int kListed = 5000;
  std::string ads;
  for (int i = 0; i < kListed; ++i) {
    // The types run from 1 to 7 and start over: entry 6 gets 7, entry 7 gets 1 again and entry 8
    // gets 2.
    ads += fmt::format(R"({}{{"type":{},"url":"{{server}}/creatives/many_{}.png","name":"many_{}.png"}})",
                       i == 0 ? "" : ",", 1 + i % 7, i, i);
  }
  server.SetCampaignReply("/api/ads",
                          fmt::format(R"({{"id":"many","ads":[{}],"targetUrl":"{}"}})", ads, kBistro));
  const std::string icon = server.CreativeBytes("house_icon.png");
  // Twice as many files are on offer as may be taken, so a file beyond the limit is absent because
  // it was not asked for, not because the server lacked it.
  for (size_t i = 0; i < 2 * ZeltAdsController::kMostAdsTaken; ++i)
    server.SetCreative(fmt::format("many_{}.png", i), icon);
  // The first file never comes, until the download gives up.
  server.SetAnswer(Answer::Nothing, "/creatives/many_0.png");
  options.settingsJson.insert(1, R"("downloads":{"seconds":2},)");
  const auto asked = [this] {
    int count = 0;
    for (const auto& received : server.Log()) count += received.path.starts_with("/creatives/many_");
    return count;
  };
  OpenHome();
  RunUntilAnswered([&] { return asked() > 0; });
  // Up to 200 frames with a sleep of 4 ms give at least 0.8 seconds of real time, in which a
  // second download would show up if the files did not wait for each other.
  for (int frame = 0; frame < 200 && Controller().Downloading() > 0; ++frame) {
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
    ASSERT_EQ(asked(), 1) << "the next file waits for the one before";
  }
  RunUntilAnswered([&] { return Controller().Downloading() == 0; }, 60);
  // The first file counts although it was given up, so the total shows that one failure does not
  // stop the files behind it.
  EXPECT_EQ(asked(), static_cast<int>(ZeltAdsController::kMostAdsTaken));
  EXPECT_FALSE(Cached("many_0.png"));
  EXPECT_TRUE(Cached("many_1.png"));
  // Numbers start at 0, so this is the first entry past the limit.
  EXPECT_FALSE(Cached(fmt::format("many_{}.png", ZeltAdsController::kMostAdsTaken)));
  ASSERT_TRUE(Controller().GetAdsData(ZeltAdsType::Banner));
  // Entries 1 and 8 are both banners, as 1 + 8 % 7 = 2, and the later of the two replaces the
  // earlier.
  EXPECT_EQ(Controller().GetAdsData(ZeltAdsType::Banner)->fileName, "many_8.png");
}

// The store and the events, with no server.
class InHouseStoreTest : public StageTest {};

TEST_F(InHouseStoreTest, NamesReadFromTheStoreMustBePlainAdFiles) {
  // Both files exist, so what is refused below is refused for its type or its name and not for
  // want of a file.
  folder.Write("house_icon.png", "a picture");
  folder.Write("a.png", "a picture");
  const auto item = [](int type, std::string name) {
    AdsItem made;
    made.type = type;
    made.name = std::move(name);
    return made;
  };
  Campaign campaign;
  campaign.id = "c";
  campaign.targetUrl = "https://a.test";
  ZeltAdsStore store;
  store.UpdateAdsData(campaign, item(1, "house_icon.png"));
  // Types 9 and 0 lie just outside the range of 1 to 7, and an item of either must leave the store
  // as it is.
  store.UpdateAdsData({}, item(9, "a.png"));
  store.UpdateAdsData({}, item(0, "a.png"));
  ASSERT_TRUE(store.GetIconAd());
  EXPECT_EQ(store.GetIconAd()->urlRedirect, "https://a.test");
  EXPECT_FALSE(store.GetBannerAd());
  EXPECT_FALSE(store.GetAdsData(static_cast<ZeltAdsType>(9)));

  const ZeltAdsStore read = FromJson<ZeltAdsStore>(ToJson(store));
  EXPECT_EQ(read.GetIconAd()->fileName, "house_icon.png");
  for (const char* name : {"data.dat", "prefs.json", "../house_icon.png", "sandbox/house_icon.png", ""}) {
    // Each round starts from a fresh copy, so the name is the one thing that differs from a store
    // known to give its icon.
    ZeltAdsStore tampered = read;
    tampered.icon.fileName = name;
    EXPECT_FALSE(tampered.GetIconAd()) << name;
  }
}

TEST(ThreadedInHouseEventTest, HandlersCanComeAndGoFromOtherThreads) {
  AtomicEvent<int> event;
  std::atomic<int> heard = 0;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      // Each handler is removed as soon as it is added, 200 times in each of four threads, while
      // the main thread adds the one that stays. The event is raised only after the threads have
      // joined, so a handler left behind would make the sum more than 100.
      for (int round = 0; round < 200; ++round) event.Remove(event.Add([&](int) { ++heard; }));
    });
  }
  const auto* kept = event.Add([&](int value) { heard += value; });
  for (auto& thread : threads) thread.join();
  event(100);
  EXPECT_EQ(heard, 100);
  event.Remove(kept);
  EXPECT_FALSE(event.HasHandlers());
}

// A provider that is or is not ready, and notes what it was asked.
struct FakeProvider : Component, IAdsInterface {
  bool video = false, interstitial = false;
  int videos = 0, interstitials = 0;

  bool IsVideoRewardAdsReady() override { return video; }
  void LoadRewardedVideo() override {}
  // The reward comes at once, inside the call, and the give-up callback is ignored, so a test can
  // check the result on its next line.
  void ShowVideoAds(Action reward, Action) override {
    ++videos;
    reward();
  }
  bool IsInterstitialAdsReady() override { return interstitial; }
  void LoadInterstitial() override {}
  void ShowInterstitial() override { ++interstitials; }
};

struct Mediator : BaseAdsController {};

class InHousePlacementTest : public StageTest {
 protected:
  Mediator& Build(int providers = 2) {
    Node& node = scene().AddChild("Mediator");
    auto& mediator = node.Add<Mediator>();
    for (int i = 0; i < providers; ++i) node.AddChild(fmt::format("Provider{}", i)).Add<FakeProvider>();
    // A child without the provider interface must be passed over; the count of two providers in
    // the last test relies on it.
    node.AddChild("NotAProvider");
    RunFrames(1);
    return mediator;
  }
  FakeProvider& Provider(int index) {
    return *scene().Find(fmt::format("Provider{}", index))->Get<FakeProvider>();
  }
  // Only the clock moves, without running a frame; a negative value sets it back.
  void Advance(double seconds) { host().Clock().Advance(seconds); }
};

// After the clock is set a year back the last view seems to lie in the future; its cooldown still ends.
TEST_F(InHousePlacementTest, AViewBeforeTheClockWasSetBackWaitsOneCooldownAtMost) {
  Mediator& ads = Build();
  ads.InitAds({{"Chest", 5, 60}});
  ads.OnWatchAdsCompleted("Chest");
  Advance(-365 * 86400.0);
  // The elapsed time is about minus one year, which would make the wait a year long; it is held to
  // the rule's 60 seconds instead.
  EXPECT_EQ(ads.GetAdsCooldownSecond("Chest"), 60);
  EXPECT_FALSE(ads.CanShowAds("Chest"));
  Advance(61);
  EXPECT_TRUE(ads.CanShowAds("Chest"));
}

TEST_F(InHousePlacementTest, AViewWaitsForItsCooldownAndItsQuotaForEighteenHours) {
  Mediator& ads = Build();
  ads.InitAds({{"Relax", 1, 600}, {"Chest", 2, 60}});
  EXPECT_TRUE(ads.CanShowAds("Relax"));
  ads.OnWatchAdsCompleted("Relax");
  EXPECT_FALSE(ads.CanShowAds("Relax"));
  EXPECT_EQ(ads.GetAdsCooldownSecond("Relax"), 600);
  EXPECT_EQ(ads.GetAdsCooldown("Relax"), 10);
  Advance(700);
  EXPECT_FALSE(ads.CanShowAds("Relax")) << "the quota is used up";
  // After 700 seconds the 600 are over and the difference is -100, but while the quota blocks the
  // ad the wait reads at least 1, in seconds and in minutes.
  EXPECT_EQ(ads.GetAdsCooldownSecond("Relax"), 1);
  EXPECT_EQ(ads.GetAdsCooldown("Relax"), 1);
  // The quota opens 18 * 3600 = 64800 seconds after the view. 700 have gone by, so this stops one
  // second past it.
  Advance(64800 - 700 + 1);
  EXPECT_TRUE(ads.CanShowAds("Relax"));

  ads.OnWatchAdsCompleted("Chest");
  Advance(61);
  EXPECT_TRUE(ads.CanShowAds("Chest"));
  // A name without a setting gets quota 1 and half an hour, on a record that is not kept.
  ads.OnWatchAdsCompleted("Unknown");
  // The view just noted has no record to count against, so the quota of 1 does not block the next
  // one.
  EXPECT_TRUE(ads.CanShowAds("Unknown"));
  EXPECT_EQ(ads.GetAdsSettingByName("Unknown").adsCooldown, 1800);
}

TEST_F(InHousePlacementTest, StoredRecordsAreKeptAndMergedWithMoreRules) {
  Mediator& first = Build(0);
  first.InitAds({{"A", 1, 60}, {"B", 1, 60}});
  first.OnWatchAdsCompleted("B");
  const double stamp = first.Records().adsCollection[1].adsTimeStamp;
  EXPECT_GT(stamp, 0);

  Mediator& more = Build(0);
  more.InitAds({{"C", 1, 60}, {"B", 1, 60}, {"A", 1, 60}});
  ASSERT_EQ(more.Records().adsCollection.size(), 3u);
  EXPECT_EQ(more.Records().adsCollection[0].adsName, "C");
  // "B" is matched by its name and not by its place: the rules now come in another order, and it
  // brings its count and stamp along while "C" starts anew.
  EXPECT_EQ(more.Records().adsCollection[1].adsCount, 1);
  EXPECT_EQ(more.Records().adsCollection[1].adsTimeStamp, stamp);

  Mediator& fewer = Build(0);
  fewer.InitAds({{"Z", 1, 60}});
  // Two records and not three: the file still holds what the first mediator saved, so merging in
  // more rules did not write to it.
  ASSERT_EQ(fewer.Records().adsCollection.size(), 2u) << "fewer rules leave the file's records alone";
  EXPECT_EQ(fewer.Records().adsCollection[0].adsName, "A");

  AllowErrors();
  folder.Write(BaseAdsController::kDataFile, "not a record stream");
  Mediator& fresh = Build(0);
  fresh.InitAds({{"A", 1, 60}});
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr(BaseAdsController::kDataFile)));
  // InitAds writes a fresh file itself when the old one cannot be read, with its count and stamp
  // at zero and no view needed first.
  EXPECT_EQ(StringRecordStream::Decode(ReadFile(folder.Path() + "/" + BaseAdsController::kDataFile).value()),
            R"({"adsCollection":[{"adsName":"A","adsCount":0,"adsTimeStamp":0}]})");
}

// A damaged file may hold any numbers: a view beyond every clock, one long before it, a count at its limit.
TEST_F(InHousePlacementTest, ADamagedRecordOfViewsGivesCooldownsWithinTheRules) {
  folder.Write(BaseAdsController::kDataFile, StringRecordStream::Encode(R"({"adsCollection":[
      {"adsName":"A","adsCount":2147483647,"adsTimeStamp":1e300},
      {"adsName":"B","adsCount":0,"adsTimeStamp":-1e300}]})"));
  Mediator& ads = Build(0);
  ads.InitAds({{"A", 1, 60}, {"B", 1, 60}});
  // Both stamps must end up inside 1 to 60 seconds: the one far ahead is held to the full cooldown
  // at most, the one far back to 1 at least. Either way that rounds to one minute.
  for (const char* name : {"A", "B"}) {
    EXPECT_GE(ads.GetAdsCooldownSecond(name), 1) << name;
    EXPECT_LE(ads.GetAdsCooldownSecond(name), 60) << name;
    EXPECT_EQ(ads.GetAdsCooldown(name), 1) << name;
  }
  EXPECT_FALSE(ads.CanShowAds("A"));
  EXPECT_TRUE(ads.CanShowAds("B"));
  ads.OnWatchAdsCompleted("A");
  // One more view on a full count must stay at the maximum, since adding to it would overflow a
  // signed int.
  EXPECT_EQ(ads.Records().adsCollection[0].adsCount, std::numeric_limits<int>::max());
}

TEST_F(InHousePlacementTest, TheFirstReadyProviderShowsAndAnInterstitialCallsBackAtOnce) {
  Mediator& ads = Build();
  int rewards = 0, shown = 0;
  EXPECT_FALSE(ads.IsRewardVideoAdsReady());
  ads.ShowVideoAds([&] { ++rewards; }, {});
  ads.ShowInterstitial([&] { ++shown; });
  // With no provider ready, neither show runs its callback, so a caller cannot count on being
  // called back.
  EXPECT_EQ(rewards + shown, 0);

  Provider(1).video = Provider(1).interstitial = true;
  ads.ShowVideoAds([&] { ++rewards; }, {});
  EXPECT_EQ(Provider(1).videos, 1);
  EXPECT_EQ(rewards, 1);
  // The callback adds the number of interstitials asked for so far; had it run before the provider
  // was asked, it would have added 0.
  ads.ShowInterstitial([&] { shown += Provider(1).interstitials; });
  EXPECT_EQ(shown, 1) << "the callback runs once the provider has been asked";

  // Both providers are ready now, and the first one in the tree gets the call, so the count of the
  // second stays at 1.
  Provider(0).interstitial = true;
  ads.ShowInterstitial({});
  EXPECT_EQ(Provider(0).interstitials, 1);
  EXPECT_EQ(Provider(1).interstitials, 1);
  EXPECT_EQ(ads.Providers().size(), 2u);
}

}  // namespace
}  // namespace mg::Zelt
