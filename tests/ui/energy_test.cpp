/*
 * Plays through the ways to get energy and coins on a real board: buying with gems, watching a
 * video, buying a pack and exchanging gems for coins. The tests set balances through the game
 * data, tap the popups by name, and compare balances after the rewards are collected. Many then
 * restart on the same data, so that a result held in memory but not saved would show.
 */
#include <nlohmann/json.hpp>

#include "engine/host/settings.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "meta/missions/daily_missions_controller.h"
#include "monetization/ads/ads_controller.h"
#include "monetization/ads/rewarded_video.h"
#include "monetization/ads/video_button.h"
#include "monetization/packs/purchase_button.h"
#include "monetization/shop/shop_panel_controller.h"
#include "tests/support/board_test.h"
#include "ui/energy/buy_energy_controller.h"
#include "ui/energy/cash_exchange_controller.h"

namespace mg {
namespace {

using testing::Contains;

constexpr int kVideoEnergy = BuyEnergyController::kVideoEnergy;

class EnergyJourney : public BoardTest {
 protected:
  EnergyJourney() {
    Put("0_0", "1_2_4");
    // No pack is on offer unless a test says so.
    save.ListIAP = {{"starter_1", "1"}, {"starter_2", "1"}};
  }

  // The half second lets the popup come in before anything on it is tapped.
  void OpenEnergy() {
    Tap("Energy");
    RunFor(0.5);
  }
  // A reward is shown in its own popup, which must be closed, and the time after it lets the
  // payment finish before balances are read.
  void Collect() {
    WaitFor("RewardPopup/Close");
    Tap("RewardPopup/Close");
    RunFor(1.5);
  }
  void BuyWithGems() {
    OpenEnergy();
    Tap("BuyWithGems");
    Collect();
  }
  static bool IsOpen() { return BuyEnergyController::Instance() != nullptr; }
  // Usable only while the energy popup is open, as it goes through the popup's instance.
  static const VideoButton& Video() { return *BuyEnergyController::Instance()->watchAdsBtn; }
  // How often "ads_show" has been sent for that source.
  int ShowsOf(const std::string& source) const {
    return static_cast<int>(std::ranges::count_if(Events("ads_show"), [&](const nlohmann::json& shown) {
      return shown.value("source", "") == source;
    }));
  }
  void RestartOnBoard() {
    Restart();
    EnterBoard();
  }
};

// Five minutes of a line, then a minute of play: three periods at most, whichever of the board's tick and
// the top bar's check comes first.
TEST_F(EnergyJourney, ALineDoesNotMakeEnergyRegenerateFaster) {
  // Below the maximum, so that energy regenerates at all. One unit takes 120 seconds and the test
  // spans 300 + 1 + 60 = 361, hence two or three units.
  for (Collectible& currency : save.collectibles) {
    if (currency.id == currency_id::kEnergy) currency.amount = 50;
  }
  OpenBoard();
  // Scale 0 holds game time still while real time runs on, as during a line. The five minutes pass
  // in a single long frame.
  Time::SetScale(0);
  RunLongFrame(5 * 60);
  RunFor(1);
  Time::SetScale(1);
  RunFor(60);
  EXPECT_THAT(Data().Energy(), testing::AllOf(testing::Ge(52), testing::Le(53)));
}

TEST_F(EnergyJourney, GemsBuyEnergyAtAPriceThatDoublesUntilMidnight) {
  OpenBoard();
  // The seven purchases cost 5 + 10 + ... + 320 = 635, so a thousand gems cover them.
  Data().SetGem(1000);
  int gems = 1000, energy = Data().Energy();
  for (const int price : {5, 10, 20, 40, 80, 160, 320}) {
    BuyWithGems();
    gems -= price;
    energy += 100;
    EXPECT_EQ(Data().Gem(), gems) << "a purchase at " << price;
    EXPECT_EQ(Data().Energy(), energy);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(ShopPanelController::Instance()) << "a purchase leads to no offer";
  }
  EXPECT_GT(DailyMissionsController::Instance()->GetDailyMissionsSave(6)->GetValueToInt(), 0)
      << "energy bought with gems counts for its mission";
  RestartOnBoard();
  EXPECT_EQ(Data().Gem(), gems);
  OpenEnergy();
  // Seven purchases were made and the last cost 320. The eighth costs the same, so the doubling
  // stops there.
  EXPECT_EQ(BuyEnergyController::Instance()->cost, 320) << "the count of the day outlives the run";
  Tap("BuyEnergy/Close");
  RunFor(0.5);

  // Long enough to pass midnight, which sets the count of the day back and the price with it.
  Restart(15 * kSecondsPerHour);
  EnterBoard();
  OpenEnergy();
  EXPECT_EQ(BuyEnergyController::Instance()->cost, 5) << "a new day";
}

TEST_F(EnergyJourney, TheLastGemsBuyEnergyAndTooFewChangeNothing) {
  OpenBoard();
  // Exactly the first price: having just enough must be accepted and may leave zero.
  Data().SetGem(5);
  const int energy = Data().Energy();
  BuyWithGems();
  EXPECT_EQ(Data().Gem(), 0);
  EXPECT_EQ(Data().Energy(), energy + 100);

  // The second purchase costs 10, so this is one gem short.
  Data().SetGem(9);
  OpenEnergy();
  Tap("BuyWithGems");
  RunFor(0.5);
  EXPECT_EQ(Data().Gem(), 9);
  EXPECT_EQ(Data().Energy(), energy + 100);
  EXPECT_TRUE(IsOpen()) << "the popup waits while the gems are bought";
  EXPECT_TRUE(ShopPanelController::Instance() || IsShown("StarterPackPanel") || IsShown("ProgressPackPanel"))
      << "too few gems lead to a pack on offer, or else to the gem shop";
  RestartOnBoard();
  EXPECT_EQ(Data().Energy(), energy + 100);
}

TEST_F(EnergyJourney, ClosingWithoutBuyingOffersGemsFromLevelFive) {
  const struct {
    int level;
    bool leadsToShop;
  } cases[] = {{4, false}, {5, true}, {20, true}};
  for (const auto& [level, leadsToShop] : cases) {
    // The level is set in the save before the board opens, and Stop at the end of the round lets
    // the next case start from its own save.
    save.Level = level;
    OpenBoard();
    OpenEnergy();
    Tap("BuyEnergy/Close");
    RunFor(0.5);
    EXPECT_FALSE(IsOpen());
    // On to a pack on offer, or else to the gem shop.
    const auto shop = ShopPanelController::Instance();
    // Either a pack or the shop will do, because which one comes depends on the packs on offer;
    // what is tested is whether the player is led on at all.
    EXPECT_EQ(shop || IsShown("StarterPackPanel") || IsShown("ProgressPackPanel"), leadsToShop)
        << "level " << level;
    if (shop) EXPECT_FALSE(shop->actionAfterClose) << "and the shop leads nowhere after";
    Stop();
  }
}

TEST_F(EnergyJourney, AVideoGivesTwentyEnergyEvenWhenThePopupClosesFirst) {
  OpenBoard();
  const int energy = Data().Energy();
  OpenEnergy();
  Tap("WatchVideo");
  WaitFor("TestAd/Close");
  Tap("TestAd/Close");
  RunFor(0.5);
  EXPECT_EQ(Data().Energy(), energy) << "a video closed early pays nothing";
  EXPECT_TRUE(IsOpen());

  // This time the video is watched to its end. The popup is then destroyed before the payment,
  // which must therefore not depend on the popup being alive.
  Tap("WatchVideo");
  WaitFor("TestAd/Continue");
  Tap("TestAd/Continue");
  // As a scene switch would, before the video's short wait is over.
  BuyEnergyController::Instance()->node().Destroy();
  Collect();
  EXPECT_EQ(Data().Energy(), energy + 20);
  // The video closed early does not count as a view.
  EXPECT_EQ(AdsController::Instance()->GetAdsDataByName("Ad_EnergyItem").adsCount, 1);
  RestartOnBoard();
  EXPECT_EQ(Data().Energy(), energy + 20);
}

TEST_F(EnergyJourney, APackBoughtInThePopupClosesItAndLeadsNowhere) {
  // At this level closing without a purchase leads on to an offer, so the checks at the end show
  // that a purchase prevents it.
  save.Level = 20;
  // Undoes the fixture's list of packs already bought, so that the popup has a pack to show.
  save.ListIAP.clear();
  OpenBoard();
  OpenEnergy();
  ASSERT_TRUE(IsShown("BuyEnergy/MiniPack"));
  Tap(BuyEnergyController::Instance()->miniPack->GetAllInChildren<PurchaseButton>().at(0)->node());
  WaitFor("ConfirmPurchase");
  Tap("ConfirmPurchase");
  Collect();
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(ShopPanelController::Instance());
  EXPECT_FALSE(IsShown("StarterPackPanel"));
}

// A loaded video is offered whatever the views left and the cool-down. Without one, the wait counts the
// cool-down down in hours, minutes and seconds, and a little after its end the offer is set up again.
TEST_F(EnergyJourney, ALoadedVideoIsOfferedThroughTheCoolDownAndWithoutOneTheWaitCountsIt) {
  const std::string placement = "Ad_EnergyItem";
  OpenBoard();
  AdsController& ads = *AdsController::Instance();
  const int quota = ads.GetAdsSettingByName(placement).adsQuota;
  // Uses up the views by reporting them as completed, without playing a video, which starts the
  // cool-down.
  for (int view = 0; view < quota; ++view) ads.OnWatchAdsCompleted(placement);
  ASSERT_TRUE(ads.HasCooldown(placement));
  RunUntil(IsVideoReady);
  const int energy = Data().Energy();
  OpenEnergy();
  EXPECT_EQ(Video().GetState(), VideoButton::State::Ready);
  EXPECT_EQ(Video().viewsLeft->GetText(), fmt::format("0/{}", quota)) << "the views left are only shown";
  Tap("WatchVideo");
  WatchVideo();
  Collect();
  // Pays in full with no views left: the quota does not block a video that is loaded.
  EXPECT_EQ(Data().Energy(), energy + kVideoEnergy);

  // With rewarded videos failing none is loaded, and the popup has to fall back on the cool-down.
  Settings::Overlay(R"({"sandbox": {"rewarded": "fail"}})");
  OpenEnergy();
  // Read right before the label is compared, with no frame between them that could change the
  // count. For example, 3725 seconds are shown as 01:02:05.
  const int left = ads.GetAdsCooldownSecond(placement);
  EXPECT_EQ(Video().GetState(), VideoButton::State::CoolingDown);
  EXPECT_THAT(Texts(), Contains(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60)));
  Settings::Overlay(R"({"sandbox": {"rewarded": ""}})");
  RunUntil(IsVideoReady);
  RunFrames(1);
  EXPECT_EQ(Video().GetState(), VideoButton::State::Ready) << "a video that comes is offered at once";
  const int shows = ShowsOf(placement);
  // Comes back one second after the cool-down has ended. The new offer must not be there 0.9
  // seconds later but must have come by 2.4, and it is seen through one more "ads_show".
  Away(ads.GetAdsCooldownSecond(placement) + 1);
  RunFor(0.9);
  EXPECT_EQ(ShowsOf(placement), shows);
  RunFor(1.5);
  EXPECT_EQ(ShowsOf(placement), shows + 1) << "offered anew once the cool-down is over";
}

TEST_F(EnergyJourney, TheExchangeTakesFromOneGemToAllAtTwentyFiveCoinsEach) {
  // The slider runs from one gem to all of them, but to no more than 1000: at its end 2500 gems
  // give 1000. At half, 40 gems give 20, which fetch 25 * 20 = 500 coins. At the lower end, or
  // with a single gem, the choice stays at one.
  const struct {
    int gems;
    float slider;
    int chosen;
  } cases[] = {{2500, 1, 1000}, {2500, 0, 1}, {1, 0.2f, 1}, {40, 0.5f, 20}};
  OpenBoard();
  for (const auto& [gems, slider, chosen] : cases) {
    Data().SetGem(gems);
    const int coins = Data().Gold();
    Tap("Coins");
    RunFor(0.5);
    auto& exchange = *FindObject<CashExchangeController>();
    // Each opening starts from one gem, whatever was chosen the time before.
    EXPECT_EQ(exchange.CurrentGem, 1);
    exchange.Slider->SetValue(slider);
    EXPECT_EQ(exchange.CurrentGem, chosen) << gems << " gems, slider at " << slider;
    Tap("CashExchange/Exchange");
    RunFor(0.2);
    EXPECT_EQ(Data().Gem(), gems - chosen);
    EXPECT_EQ(Data().Gold(), coins + 25 * chosen);
    Tap("CashExchange/Close");
    RunFor(0.5);
  }
  const int gems = Data().Gem(), coins = Data().Gold();
  // The exchanges must have been saved on both sides, the gems taken and the coins given.
  RestartOnBoard();
  EXPECT_EQ(Data().Gem(), gems);
  EXPECT_EQ(Data().Gold(), coins);
}

TEST_F(EnergyJourney, TheExchangeNeverTakesGemsThatAreGone) {
  OpenBoard();
  // With no gems the button gives way to its grey twin, while the popup still shows the rate for
  // one gem.
  Data().SetGem(0);
  Tap("Coins");
  RunFor(0.5);
  EXPECT_FALSE(IsShown("CashExchange/Exchange"));
  EXPECT_TRUE(IsShown("ExchangeGrey"));
  auto& empty = *FindObject<CashExchangeController>();
  EXPECT_EQ(empty.txtGem->GetText(), "1") << "what one gem would fetch";
  EXPECT_EQ(empty.txtCash->GetText(), "25");
  // Called directly, as the hidden button cannot be tapped: the handler itself must refuse when
  // there are no gems.
  empty.OnBtnExchangeClick();
  EXPECT_EQ(Data().Gem(), 0);
  Tap("CashExchange/Close");
  RunFor(0.5);

  Data().SetGem(100);
  Tap("Coins");
  RunFor(0.5);
  auto& exchange = *FindObject<CashExchangeController>();
  exchange.Slider->SetValue(1);
  ASSERT_EQ(exchange.CurrentGem, 100);
  // The balance drops behind the open popup, which still has 100 chosen. The exchange must go by
  // what is there now: 40 gems for 1000 coins, and never a negative balance.
  Data().SetGem(40);
  const int coins = Data().Gold();
  Tap("CashExchange/Exchange");
  RunFor(0.2);
  EXPECT_EQ(Data().Gem(), 0);
  EXPECT_EQ(Data().Gold(), coins + 25 * 40);
  // The last gem is gone, so the open popup turns grey without being opened again.
  EXPECT_TRUE(IsShown("ExchangeGrey"));
}

}  // namespace
}  // namespace mg
