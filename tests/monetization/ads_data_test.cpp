// The records of the placements' views: a cooldown across a clock set a year back, the count that is
// forgotten after eighteen hours, and the stored records lined up with a player class's settings.
#include "monetization/ads/ads_data.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

class AdsDataTest : public HostTest {};

TEST_F(AdsDataTest, AViewBeforeTheClockWasSetBackWaitsOneCooldownAtMost) {
  const AdsSetting setting{.adsName = "Chest", .adsQuota = 5, .adsCooldown = 60};
  AdsData views{.adsName = "Chest"};
  views.OnShowAds();
  // The view's stamp now lies a year ahead of the clock. Counted from that stamp the wait would
  // last a year and a minute, so it has to be held to the 60 seconds of one cooldown.
  host->Clock().Advance(-365 * 86400.0);
  EXPECT_EQ(views.GetAdsCooldownSecond(setting), 60);
  EXPECT_TRUE(views.HasCooldown(setting));
  // Being free after 61 seconds shows that the wait runs from the clock as it was set back, not
  // from the stamp in the future.
  host->Clock().Advance(61);
  EXPECT_FALSE(views.HasCooldown(setting));
  EXPECT_EQ(views.GetAdsCooldownSecond(setting), 0);
}

std::vector<std::string> Names(const std::vector<AdsData>& records) {
  std::vector<std::string> names;
  for (const AdsData& record : records) names.push_back(record.adsName);
  return names;
}

TEST_F(AdsDataTest, ACountIsKeptForEighteenHoursToTheSecond) {
  const AdsSetting setting{.adsName = "Chest", .adsQuota = 5, .adsCooldown = 60};
  AdsData views{.adsName = "Chest"};
  views.OnShowAds();
  views.OnShowAds();
  host->Clock().Advance(AdsData::kCountLifeSeconds);
  EXPECT_FALSE(views.HasCooldown(setting));
  EXPECT_EQ(views.adsCount, 2) << "at exactly eighteen hours";
  host->Clock().Advance(1);
  // Called for its side effect: asking about the cooldown is what drops a count that has outlived
  // its time, so reading adsCount without it would still give 2.
  views.HasCooldown(setting);
  EXPECT_EQ(views.adsCount, 0);
}

TEST_F(AdsDataTest, StoredRecordsAreLinedUpOnlyWithALongerSettingsList) {
  const auto setting = [](std::string name) { return AdsSetting{.adsName = std::move(name)}; };
  const auto record = [](std::string name, int count) {
    // The stamp follows from the count, 3 giving 300, so a record that kept one without the other
    // would show.
    return AdsData{.adsName = std::move(name), .adsCount = count, .adsTimeStamp = 100.0 * count};
  };
  const struct {
    const char* what;
    std::vector<AdsSetting> settings;
    std::vector<std::string> names;  // afterwards
    std::vector<int> counts;
  } cases[] = {
      {"longer",
       {setting("New"), setting("Relax"), setting("Bubble")},
       {"New", "Relax", "Bubble"},
       {0, 3, 1}},
      {"as long, renamed", {setting("New"), setting("Other")}, {"Bubble", "Relax"}, {1, 3}},
      {"shorter", {setting("New")}, {"Bubble", "Relax"}, {1, 3}},
  };
  // Two records meet lists of three, two and one settings. Three rebuild the list in the settings'
  // order, with "New" at zero and the others found by name; with two or one the list stays as it
  // was, even where a name no longer matches.
  for (const auto& [what, settings, names, counts] : cases) {
    AdsDataCollection records;
    records.adsCollection = {record("Bubble", 1), record("Relax", 3)};
    records.UpdateAdsCollection(settings);
    EXPECT_EQ(Names(records.adsCollection), names) << what;
    std::vector<int> stored;
    for (const AdsData& each : records.adsCollection) stored.push_back(each.adsCount);
    EXPECT_EQ(stored, counts) << what;
    if (names.front() == "New")
      EXPECT_EQ(records.adsCollection[1].adsTimeStamp, 300) << "kept with its count";
  }

  // A name stored twice: the later record answers and is the one kept.
  AdsDataCollection twice;
  // Both share a name, so the lookup and the counting have to agree on the second, which goes from
  // 2 to 3 while the first stays at 1.
  twice.adsCollection = {record("Relax", 1), record("Relax", 2)};
  EXPECT_EQ(twice.GetAdsDataByName("Relax").adsCount, 2);
  twice.OnWatchAdsCompleted("Relax");
  EXPECT_EQ(twice.adsCollection[0].adsCount, 1);
  EXPECT_EQ(twice.adsCollection[1].adsCount, 3);
  // Three settings against two records make the list be rebuilt, and the earlier "Relax" with its
  // count of 1 falls away.
  twice.UpdateAdsCollection({setting("Bubble"), setting("Relax"), setting("New")});
  EXPECT_EQ(Names(twice.adsCollection), (std::vector<std::string>{"Bubble", "Relax", "New"}));
  EXPECT_EQ(twice.adsCollection[1].adsCount, 3);
  // A renamed placement gets a record that is never stored.
  AdsDataCollection renamed;
  renamed.adsCollection = {record("Bubble", 1)};
  // One setting against one record is not longer, so "New" gets no place in the list and the view
  // counted next is lost.
  renamed.UpdateAdsCollection({setting("New")});
  renamed.OnWatchAdsCompleted("New");
  EXPECT_EQ(renamed.GetAdsDataByName("New").adsCount, 0);
  EXPECT_EQ(Names(renamed.adsCollection), std::vector<std::string>{"Bubble"});
}

}  // namespace
}  // namespace mg
