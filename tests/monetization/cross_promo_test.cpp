// The cross-promotion network against the development server: its campaign is fetched once a run, cached,
// shown in all three formats, tapped and reported, and nothing a server says can harm the game.
#include <nlohmann/json.hpp>

#include "engine/scene/time.h"
#include "monetization/ads/string_record_stream.h"
#include "monetization/cross_promo/ads_campaign.h"
#include "monetization/cross_promo/creative_file.h"
#include "monetization/cross_promo/cross_promo_view.h"
#include "monetization/cross_promo/quorv_ads_controller.h"
#include "monetization/cross_promo/quorv_formats.h"
#include "monetization/inhouse/inhouse_view.h"
#include "tests/monetization/cross_promo_fixture.h"
#include "tests/support/stage_test.h"

namespace mg {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;

constexpr char kUpdate[] = "/api/camp/update";
constexpr char kStorePage[] = "https://play.google.com/store/apps/details?id=org.marigold.seaside";

// A name from the server becomes a file name in the data folder, so it is judged by its whole
// shape: one of a few picture or video extensions in either case, a plain start, and no folder
// part.
TEST(CrossPromoNamesTest, OnlyPlainPictureAndVideoNamesAndWebAddressesPass) {
  for (const char* name : {"promo_icon.png", "A-1.JPEG", "clip.mp4", "x.webm", "b.webp"}) {
    EXPECT_TRUE(creative::IsSafeName(name)) << name;
  }
  // The near misses matter most: "icon.png.tmp" ends in the wrong extension, ".png" has no stem,
  // "-rf.png" and ".hidden.png" start with a sign, and "data.dat" is a file that the game itself
  // keeps in that folder.
  for (const char* name : {"", "data.dat", "ads_inhouse_data.dat", "../icon.png", "sub/icon.png",
                           "/tmp/a.png", ".png", ".hidden.png", "-rf.png", "icon.png.tmp", "a\\b.png",
                           "prefs.json", "ic on.png", "\xc3\xa9.png", "b.gif"}) {
    EXPECT_FALSE(creative::IsSafeName(name)) << name;
  }
  EXPECT_TRUE(creative::IsPictureName("a.png"));
  EXPECT_FALSE(creative::IsPictureName("a.mp4"));
  for (const char* url : {"http://a.test/x.png", "HTTPS://a.test/x"})
    EXPECT_TRUE(creative::IsDownloadAddress(url));
  for (const char* url :
       {"", "file:///etc/passwd", "ftp://a.test/x.png", "http://", " https://a.test", "data:,x"}) {
    EXPECT_FALSE(creative::IsDownloadAddress(url)) << url;
  }
}

TEST(CrossPromoNamesTest, ACampaignIsNewUnlessItsIdAndVersionAreKnown) {
  AdsCampaignCollection known;
  // While no result is stored nothing is known, so a campaign counts as new. After that the id and
  // the time are compared together: with "a" known at 5, "a" at 6 is new again, and so is "b" at
  // 5.
  EXPECT_TRUE(known.IsCampaignNew({.id = "a"}));
  known.result = std::vector<AdsCampaign>{{.id = "a", .time = 5}};
  EXPECT_FALSE(known.IsCampaignNew({.id = "a", .time = 5}));
  EXPECT_TRUE(known.IsCampaignNew({.id = "a", .time = 6}));
  EXPECT_TRUE(known.IsCampaignNew({.id = "b", .time = 5}));
  EXPECT_EQ((AdsElement{.type = "7"}).TypeNumber(), 7);
  // The whole text has to be a number: "7x" gives 0, not the 7 at which a lenient parse would
  // stop.
  EXPECT_EQ((AdsElement{.type = "7x"}).TypeNumber(), 0);
}

class ThreadedCrossPromoTest : public AdNetworkTest {
 protected:
  // The instance is looked up and dereferenced on each call, so a test has to open a scene first
  // and should not keep the reference over a restart.
  QuorvAdsController& Controller() { return *QuorvAdsController::Instance(); }

  // Until the campaign's files are all in the data folder.
  void OpenCached(bool first = true) {
    OpenHome(first);
    // Both halves are needed: the files may be there from an earlier run while a fetch is still
    // going on, and a fetch may end with a file missing, in which case this keeps waiting.
    RunUntilAnswered([this] { return AllCached("promo_") && !Controller().IsFetching(); });
  }

  std::vector<nlohmann::json> Reports() const {
    std::vector<nlohmann::json> reports;
    for (const std::string& body : Bodies(kUpdate)) reports.push_back(nlohmann::json::parse(body));
    return reports;
  }
  static nlohmann::json Report(int act, int type) {
    return {{"appId", "marigold"}, {"campId", "camp-seaside"}, {"act", act}, {"type", type}};
  }
  // Whether a report of that act and kind has come in, with the fields every report carries.
  bool Reported(int act, int type) const {
    // Act 1 is a show and 2 a click; the type is the creative's kind, 1 for the icon, 4 and 5 for
    // pictures, 6 and 7 for videos. A missing field reads as 0 or an empty text, which neither
    // matches nor throws. The device id only has to be present, as the test does not know its
    // value.
    return std::ranges::any_of(Reports(), [&](const nlohmann::json& report) {
      return report.value("act", 0) == act && report.value("type", 0) == type &&
             report.value("campId", "") == "camp-seaside" && report.value("appId", "") == "marigold" &&
             report.value("os", 0) == AdsCampaignStatus::kOtherPlatform &&
             !report.value("deviceId", "").empty();
    });
  }
};

TEST_F(ThreadedCrossPromoTest, FetchesCachesShowsTapsAndReportsEveryFormat) {
  OpenCached();
  EXPECT_EQ(server.Count("/api/camp/get"), 1);
  // From the next run on, the icon need not wait for the downloads, however slow they are.
  OpenCached(false);

  // The icon waits ten seconds of game time, then shows the campaign's icon and reports the show.
  WaitFor("CrossPromoIcon/Tile", 15);
  EXPECT_TRUE(Find("CrossPromoIcon").GetInChildren<CreativePicture>()->IsLoaded());
  RunUntilAnswered([this] { return Reported(1, 1); });
  if (Gallery()) Shot(fmt::format("{}/cross_promo_icon.png", Gallery()));
  Tap("CrossPromoIcon/Tile");
  Tap("CrossPromoIcon/Tile");
  // Each() also passes on an empty list, so the count after it is what proves that both taps
  // opened the page.
  EXPECT_THAT(OpenedUrls(), Each(std::string(kStorePage)));
  EXPECT_EQ(OpenedUrls().size(), 2u);
  EXPECT_FALSE(Reported(2, 1)) << "a click is reported when the player comes back";
  Away(5);
  RunUntilAnswered([this] { return Reported(2, 1); });

  // The full-screen picture pauses play and can be closed after three seconds of real time.
  ASSERT_TRUE(Controller().IsInterstitialAdsReady());
  int closed = 0;
  Controller().ShowInterstitial([&] { ++closed; });
  RunFrames(2);
  EXPECT_EQ(Time::Scale(), 0);
  const auto* picture = FindObject<QuorvInterstitialAds>();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->adsImage->IsLoaded());
  EXPECT_FALSE(CanTap("Close"));
  RunFor(3.2);
  if (Gallery()) Shot(fmt::format("{}/cross_promo_picture.png", Gallery()));
  Tap("Creative");
  EXPECT_EQ(OpenedUrls().size(), 3u);
  Away(5);
  RunUntilAnswered([this] { return Reported(2, 4) || Reported(2, 5); });
  Tap("Close");
  RunFrames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(FindObject<QuorvInterstitialAds>(), nullptr);

  // The video plays by its time stamps, counts down ten seconds and rewards the player who waits.
  ASSERT_TRUE(Controller().IsVideoRewardAdsReady());
  int rewarded = 0, gaveUp = 0;
  Controller().ShowVideoAds([&] { ++rewarded; }, [&] { ++gaveUp; });
  RunFrames(1);
  auto* video = FindObject<QuorvVideoAds>();
  ASSERT_NE(video, nullptr);
  RunUntilAnswered([&] { return video->videoPlayer->FrameSeconds() >= 0.3; });
  // This is a copy, so the later frame can be compared with it. A video stuck on one picture while
  // its time ran on would pass the waits but not that comparison.
  const std::vector<uint8_t> early = video->videoPlayer->FramePixels();
  if (Gallery()) Shot(fmt::format("{}/cross_promo_video_early.png", Gallery()));
  RunUntilAnswered([&] { return video->videoPlayer->FrameSeconds() >= 1.5; });
  EXPECT_NE(video->videoPlayer->FramePixels(), early);
  if (Gallery()) Shot(fmt::format("{}/cross_promo_video_late.png", Gallery()));
  EXPECT_FALSE(CanTap("Close"));
  RunFor(10);
  Tap("Install");
  EXPECT_EQ(OpenedUrls().size(), 4u);
  Away(5);
  Tap("Close");
  RunFrames(2);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(gaveUp, 0);

  // Three formats with a show and a click each make six reports. The shows of the picture and the
  // video were not waited for above, so they are checked only now.
  RunUntilAnswered([this] { return Reports().size() >= 6; });
  EXPECT_TRUE(Reported(1, 4) || Reported(1, 5));
  EXPECT_TRUE(Reported(1, 6) || Reported(1, 7));
  EXPECT_TRUE(Reported(2, 6) || Reported(2, 7));
}

TEST_F(ThreadedCrossPromoTest, OfflineOneVideoShowsAndOneClosedEarlyRewardsNothing) {
  OpenCached();
  host().Device().reachability = Reachability::NotReachable;
  EXPECT_TRUE(Controller().IsVideoRewardAdsReady());
  int rewarded = 0, gaveUp = 0;
  Controller().ShowVideoAds([&] { ++rewarded; }, [&] { ++gaveUp; });
  RunFor(4);
  // Close cannot be tapped after four of the ten seconds, so its handler is called directly to
  // leave early; that has to run the give-up callback and not the reward.
  FindObject<QuorvVideoAds>()->OnClickClose();
  RunFrames(2);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(gaveUp, 1);
  EXPECT_FALSE(Controller().IsVideoRewardAdsReady()) << "one video a run may show offline";
  // Asked again while it is not ready, the controller must put nothing on the screen. The value of
  // gaveUp at the end of the test shows that this call did not run that callback either.
  Controller().ShowVideoAds([&] { ++rewarded; }, [&] { ++gaveUp; });
  RunFrames(2);
  EXPECT_EQ(FindObject<QuorvVideoAds>(), nullptr);
  host().Device().reachability = Reachability::LocalNetwork;
  EXPECT_TRUE(Controller().IsVideoRewardAdsReady());

  // Both orientations have a template of their own, whatever the screen.
  for (const auto& [type, name] : {std::pair{quorv_type::kLandscapeVideo, "landscape_video"},
                                   std::pair{quorv_type::kVerticalVideo, "portrait_video"}}) {
    const std::vector<AdsElement> videos = Controller().GetAdsElementWithType(type);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0].targetUrl, kStorePage);
    // Going through a string_view compares the text; two plain pointers would be compared by
    // address.
    const bool landscape = type == std::string_view(quorv_type::kLandscapeVideo);
    // Spawned straight from a template, the video skips the controller's readiness check and its
    // choice of orientation. Both callbacks are empty, so closing has to cope with having none to
    // run.
    QuorvVideoAds* video = QuorvVideoAds::Spawn(
        landscape ? Controller().landscapeVideoAdsTemplate : Controller().verticalVideoAdsTemplate, videos[0],
        {}, {});
    RunUntilAnswered([&] { return video->videoPlayer->FrameSeconds() >= 1; });
    EXPECT_EQ(video->node().name, landscape ? "QuorvVideoLandscape" : "QuorvVideo");
    if (Gallery()) Shot(fmt::format("{}/cross_promo_{}.png", Gallery(), name));
    video->OnClickClose();
    RunFrames(2);
  }
  const std::vector<AdsElement> landscape = Controller().GetAdsElementWithType(quorv_type::kLandscapeImage);
  ASSERT_EQ(landscape.size(), 1u);
  QuorvInterstitialAds::Spawn(Controller().landscapeInterstitialAdsTemplate, landscape[0], {});
  RunFor(3.5);
  if (Gallery()) Shot(fmt::format("{}/cross_promo_landscape_picture.png", Gallery()));
  Tap("Close");
  RunFrames(2);

  // The campaigns stay known while their files go, so being ready must depend on the files on disk
  // at the moment of asking.
  for (const char* kind : kKinds) std::filesystem::remove(folder.Path() + "/promo_" + kind);
  EXPECT_FALSE(Controller().IsInterstitialAdsReady());
  EXPECT_FALSE(Controller().IsVideoRewardAdsReady());
  Controller().ShowInterstitial([&] { ++gaveUp; });
  Controller().ShowVideoAds([&] { ++rewarded; }, [&] { ++gaveUp; });
  RunFrames(2);
  EXPECT_EQ(FindObject<QuorvInterstitialAds>(), nullptr);
  // This is still the one give-up of the video closed early: the refusal offline and the two shows
  // without files added none.
  EXPECT_EQ(gaveUp, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ThreadedCrossPromoTest, ARestartDownloadsNothingAgainUntilTheCampaignChangesOrAFileIsGone) {
  OpenCached();
  // Downloads() is a running total over the runs of the test: 5 for the first, still 5 after a
  // plain restart, 10 after a lost file and 15 after a new version.
  EXPECT_EQ(Downloads("promo_"), 5);
  const auto stored = ReadFile(folder.Path() + "/" + QuorvAdsController::kDataFile);
  ASSERT_TRUE(stored);
  EXPECT_THAT(StringRecordStream::Decode(*stored), HasSubstr(R"("id":"camp-seaside")"));

  OpenCached(false);
  // The files are all there already, so the wait in OpenCached may end before the campaign is
  // asked for again. Waiting for the second request, then for the end of its fetch, makes the
  // unchanged total below mean something.
  RunUntilAnswered([this] { return server.Count("/api/camp/get") == 2; });
  RunUntilAnswered([this] { return !Controller().IsFetching(); });
  EXPECT_EQ(Downloads("promo_"), 5);

  std::filesystem::remove(folder.Path() + "/promo_landscape.mp4");
  OpenCached(false);
  EXPECT_EQ(Downloads("promo_"), 10) << "every file of a campaign that is not whole is fetched again";

  server.SetCampaignVersion(2);
  OpenCached(false);
  EXPECT_EQ(Downloads("promo_"), 15);
}

TEST_F(ThreadedCrossPromoTest, DamageAndFailuresLeaveTheGamePlaying) {
  AllowErrors();
  OpenCached();
  Stop();

  // A cache cut short is read as no campaigns, so they are all fetched again.
  const std::string cache = folder.Path() + "/" + QuorvAdsController::kDataFile;
  const std::string whole = ReadFile(cache).value();
  folder.Write(QuorvAdsController::kDataFile, whole.substr(0, whole.size() / 2));
  // Nor can the fetched campaigns be written back.
  std::filesystem::create_directory(cache + ".tmp");
  // A damaged picture and video, and a picture that cannot be downloaded.
  server.SetCreative("promo_icon.png", "\x89PNG but not really");
  server.SetCreative("promo_portrait.mp4", std::string(4096, 'x'));
  server.SetCreative("promo_landscape.mp4", server.CreativeBytes("promo_landscape.mp4").substr(0, 3000));
  server.SetAnswer(Answer::ServerError, "/creatives/promo_landscape.png");
  // The copies of the first run have to go, or Cached() would find the old landscape picture after
  // its new download failed.
  for (const char* gone : {"promo_landscape.png", "promo_icon.png"})
    std::filesystem::remove(folder.Path() + "/" + gone);
  OpenHome(false);
  RunUntilAnswered([this] { return Downloads("promo_") >= 10 && !Controller().IsFetching(); });
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, Contains(HasSubstr(fmt::format("Cannot read {}", QuorvAdsController::kDataFile))));
  // A directory stands at the cache's .tmp name, which is what makes the write fail.
  EXPECT_THAT(errors, Contains(HasSubstr(fmt::format("Cannot write {}", QuorvAdsController::kDataFile))));
  EXPECT_FALSE(Cached("promo_landscape.png"));

  // The icon with a damaged picture hides.
  RunFor(12);
  EXPECT_FALSE(IsShown("CrossPromoIcon"));

  // The full-screen formats count down and close, with or without something to show.
  for (int show = 0; show < 3; ++show) {
    int closed = 0;
    // Both callbacks count, because the video has to end with exactly one of them, whichever it
    // is; the picture adds the second, which makes two a round.
    Controller().ShowVideoAds([&] { ++closed; }, [&] { ++closed; });
    RunFor(10.5);
    Tap("Close");
    Controller().ShowInterstitial([&] { ++closed; });
    RunFor(3.5);
    Tap("Close");
    RunFrames(2);
    EXPECT_EQ(closed, 2);
  }
  EXPECT_EQ(Time::Scale(), 1);
  GoToBoard();
}

TEST_F(ThreadedCrossPromoTest, NamesAndAddressesFromTheServerCannotReachBeyondTheAdFiles) {
  AllowErrors();
  // The game's key travels as one value of the query.
  options.settingsJson.insert(1, R"("appId":"mari gold&os=1",)");
  server.RedirectCreative("promo_icon.png", "file:///etc/hostname");
  // Each entry but the last is refused for a reason of its own: the first looks right but is
  // redirected to a file address, the next two names climb out of the folder or hit data.dat, the
  // fourth names a subfolder, and the fifth has a file address from the start. Only
  // promo_landscape.mp4 should arrive.
  server.SetCampaignReply("/api/camp/get",
                          R"json({"code":0,"result":[{"id":"evil","targetUrl":"mailto:someone@a.test",
    "time":1,"arrImages":[
      {"type":"1","url":"{server}/creatives/promo_icon.png","name":"promo_icon.png"},
      {"type":"4","url":"{server}/creatives/promo_portrait.png","name":"../promo_portrait.png"},
      {"type":"4","url":"{server}/creatives/promo_portrait.png","name":"data.dat"},
      {"type":"5","url":"{server}/creatives/promo_landscape.png","name":"sandbox/promo_landscape.png"},
      {"type":"6","url":"file:///etc/hostname","name":"hostname.mp4"},
      {"type":"7","url":"{server}/creatives/promo_landscape.mp4","name":"promo_landscape.mp4"}]}]})json");
  OpenHome();
  const std::string saved = ReadFile(folder.Path() + "/data.dat").value();
  RunUntilAnswered(
      [this] { return server.Count("/creatives/promo_landscape.mp4") == 1 && !Controller().IsFetching(); });
  RunUntilAnswered([this] { return Cached("promo_landscape.mp4"); });
  EXPECT_EQ(ReadFile(folder.Path() + "/data.dat"), saved);
  for (const char* name : {"promo_icon.png", "sandbox/promo_landscape.png", "hostname.mp4"}) {
    EXPECT_FALSE(Cached(name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/../promo_portrait.png"));
  // No request at all shows that a bad name is refused before its file is asked for, not when it
  // would be stored.
  EXPECT_EQ(server.Count("/creatives/promo_portrait.png"), 0);
  EXPECT_FALSE(Controller().IsInterstitialAdsReady());
  const auto log = server.Log();
  const auto asked = std::ranges::find(log, std::string("/api/camp/get"), &DevServer::Received::path);
  // Unescaped, the key would break at its "&" into an appId of "mari gold" and a second os of "1".
  // A single appId with the whole text shows that it arrived in one piece.
  EXPECT_THAT(asked->params, testing::UnorderedElementsAre(
                                 std::pair<const std::string, std::string>("appId", "mari gold&os=1"),
                                 std::pair<const std::string, std::string>("os", "2")));

  // The one creative that passed shows, and its tap opens nothing that is not a web or store address.
  Controller().ShowVideoAds({}, {});
  RunFrames(2);
  Tap("Creative");
  EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(ThreadedCrossPromoTest, WithoutACampaignServerTheCampaignsOfAnEarlierRunStayOnOffer) {
  OpenCached();
  Stop();
  const size_t calls = server.Log().size();
  options.settingsJson.clear();
  OpenHome(false);
  // This runs one second past the moment a fetch would start, so an unchanged log means that
  // nothing was asked, not that it was too early to tell.
  RunFor(QuorvAdsController::kFetchDelaySeconds + 1);
  EXPECT_TRUE(Controller().IsInterstitialAdsReady());
  EXPECT_TRUE(Controller().IsVideoRewardAdsReady());
  EXPECT_EQ(Controller().GetAdsElementWithType(quorv_type::kIcon).size(), 1u);
  EXPECT_EQ(server.Log().size(), calls);
}

// Each kind of file has its limit, from the settings; what is over it is given up and leaves nothing.
TEST_F(ThreadedCrossPromoTest, AFileLargerThanTheLimitOfItsKindIsNotKept) {
  constexpr size_t kKilobyte = 1024;
  options.settingsJson.insert(1, R"("downloads":{"pictureKilobytes":64,"videoKilobytes":256},)");
  // This is one byte over: 64 * 1024 + 1 = 65537. The portrait picture below has exactly 65536
  // bytes and is kept, so the limit itself is still allowed.
  server.SetCreative("promo_icon.png", std::string(64 * kKilobyte + 1, 'x'));
  server.SetCreative("promo_portrait.png", std::string(64 * kKilobyte, 'x'));
  // 200 KB is over the picture limit of 64 but under the video limit of 256; the 300 KB of the
  // next video are over both.
  server.SetCreative("promo_portrait.mp4", std::string(200 * kKilobyte, 'x'));
  server.SetCreative("promo_landscape.mp4", std::string(300 * kKilobyte, 'x'));
  OpenHome();
  RunUntilAnswered([this] { return Downloads("promo_") == 5 && !Controller().IsFetching(); });
  EXPECT_FALSE(Cached("promo_icon.png"));
  EXPECT_TRUE(Cached("promo_portrait.png"));
  EXPECT_TRUE(Cached("promo_portrait.mp4")) << "a video may be larger than a picture";
  EXPECT_FALSE(Cached("promo_landscape.mp4"));
  EXPECT_TRUE(Cached("promo_landscape.png"));
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_FALSE(entry.path().string().ends_with(".download")) << entry.path();
  }
}

TEST_F(ThreadedCrossPromoTest, AReplyOfManyCampaignsKeepsAndDownloadsOnlyTheFirstFew) {
  constexpr int kCampaigns = 20, kCreatives = 12;
  std::string campaigns;
  for (int campaign = 0; campaign < kCampaigns; ++campaign) {
    std::string elements;
    for (int element = 0; element < kCreatives; ++element) {
      // Doubled braces come out of fmt::format as single ones, so the address keeps a {server} for
      // the development server to fill in. The finished text is later passed as an argument, whose
      // braces are not read again. Campaign 3, element 0 gives "c3_0.png".
      elements +=
          fmt::format(R"({}{{"type":"4","url":"{{server}}/creatives/c{}_{}.png","name":"c{}_{}.png"}})",
                      element == 0 ? "" : ",", campaign, element, campaign, element);
    }
    campaigns += fmt::format(R"({}{{"id":"c{}","targetUrl":"{}","time":1,"arrImages":[{}]}})",
                             campaign == 0 ? "" : ",", campaign, kStorePage, elements);
  }
  server.SetCampaignReply("/api/camp/get", fmt::format(R"({{"code":0,"result":[{}]}})", campaigns));
  OpenHome();
  RunUntilAnswered([this] { return server.Count("/api/camp/get") == 1 && !Controller().IsFetching(); });
  int asked = 0;
  // Requests are counted here, not stored files: 20 * 12 = 240 creatives are offered, and both
  // limits have to apply before anything is asked for.
  for (const auto& received : server.Log()) asked += received.path.starts_with("/creatives/c");
  EXPECT_EQ(asked, static_cast<int>(QuorvAdsController::kMostCampaignsTaken *
                                    QuorvAdsController::kMostCreativesTaken));
  ASSERT_TRUE(Controller().Campaigns() && Controller().Campaigns()->result);
  EXPECT_EQ(Controller().Campaigns()->result->size(), QuorvAdsController::kMostCampaignsTaken);
}

TEST_F(AdNetworkTest, WithoutACampaignServerTheGameAsksNothingAndShowsNoIcon) {
  options.settingsJson.clear();
  OpenHome();
  RunFor(15);
  EXPECT_FALSE(IsShown("CrossPromoIcon"));
  EXPECT_FALSE(IsShown("InHouseIcon"));
  EXPECT_TRUE(server.Log().empty());
  ASSERT_NE(QuorvAdsController::Instance(), nullptr);
  EXPECT_FALSE(QuorvAdsController::Instance()->IsInterstitialAdsReady());
  EXPECT_FALSE(Cached(QuorvAdsController::kDataFile));
  GoToBoard();
  RunFor(12);
  EXPECT_FALSE(IsShown("CrossPromoIcon"));
  EXPECT_FALSE(IsShown("InHouseIcon"));
}

using CrossPromoIconTest = StageTest;

TEST_F(CrossPromoIconTest, AnAdOpensOnlyAWebOrStorePage) {
  const std::vector<std::string> pages{"https://a.test/x", "HTTP://a.test", "market://details?id=a",
                                       "itms-apps://apps.apple.com/app/id1"};
  for (const std::string& page : pages) EXPECT_TRUE(creative::OpenTarget(page)) << page;
  for (const char* other :
       {"mailto:someone@a.test", "MAILTO:x", "javascript:alert(1)", "file:///etc/passwd", "intent://a", ""}) {
    EXPECT_FALSE(creative::OpenTarget(other)) << other;
  }
  // The list holds just the four accepted pages, unchanged and in order, so a refused address was
  // never handed to the device.
  EXPECT_EQ(driver().OpenedUrls(), pages);
}

TEST_F(CrossPromoIconTest, WithoutAControllerBothIconsHide) {
  Node& column = scene().AddChild("Column");
  BuildQuorvAdsIcon(column);
  Zelt::BuildZeltAdsIcon(column);
  RunFrames(2);
  EXPECT_FALSE(IsShown("CrossPromoIcon"));
  // The in-house icon is looked at only after its ten-second wait; before that, being hidden would
  // prove little.
  RunFor(11);
  EXPECT_FALSE(IsShown("InHouseIcon"));
  EXPECT_FALSE(CanTap("InHouseIcon/Tile"));
}

}  // namespace
}  // namespace mg
