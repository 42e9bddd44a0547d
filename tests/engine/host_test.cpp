/*
 * Covers the services under the game: dates and clock, random draws, the data folder, preferences,
 * settings, texts and the pumping of services. Many tests change the options or files and then
 * call Restart, which builds the host anew from them and shows what outlasts a run. Problems are
 * expected either as a logged error or, when the host cannot start, as a StartError. TakeErrors
 * compares the whole list of messages, so an extra one fails a test as well.
 */
#include <filesystem>

#include "engine/host/prefs.h"
#include "engine/host/random.h"
#include "engine/host/settings.h"
#include "engine/host/start_error.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DateTime, KnowsTheCalendar) {
  // Adding 45.5 seconds to 23:59:30 crosses midnight into 29 February, which 2028 has. Format
  // drops the half second, but the difference from midnight below still holds it.
  const DateTime leapDay = DateTime::Parse("2028-02-28T23:59:30")->AddSeconds(45.5);
  EXPECT_EQ(leapDay.Format(), "2028-02-29T00:00:15");
  // Tuesday is 2, and the day of the year counts from 1: 31 + 29 = 60.
  EXPECT_EQ(leapDay.DayOfWeek(), 2);
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay - leapDay.Date(), 15.5);
  // Times before 1970 round down and not towards zero, which would give midnight of the next day.
  EXPECT_EQ(DateTime::FromSeconds(-0.5).Format(), "1969-12-31T23:59:59");
  // Besides plain nonsense this holds a 29 February in a common year, a month 13 and a zone
  // suffix. Each must give no value at all rather than a nearby date.
  for (const char* text : {"", "soon", "2027-02-29", "2027-13-01", "2027-03-01T10:00:00Z"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(HostTest, TheVirtualClockKeepsItsZone) {
  options.utcOffset = 2 * kSecondsPerHour;
  Restart();
  host->Clock().Advance(90);
  // Both readings move by the same 90 seconds and stay two hours apart, as the offset asks.
  EXPECT_EQ(host->Clock().Now(), DateTime(2027, 3, 1, 10, 1, 30));
  EXPECT_EQ(host->Clock().UtcNow(), DateTime(2027, 3, 1, 8, 1, 30));
}

TEST_F(HostTest, ASeedGivesTheSameDrawsAgain) {
  const auto draw = [] {
    std::vector<int> draws(200);
    for (int& value : draws) value = Random::Range(-1, 3);
    return draws;
  };
  const std::vector first = draw();
  // The upper bound is left out and the lower one is included. With 200 draws over four values,
  // missing one is practically impossible.
  EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1, 2));
  Restart();
  EXPECT_EQ(draw(), first);
  options.seed = 2;
  Restart();
  EXPECT_NE(draw(), first);
  // An empty range gives back its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(HostTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  DataFolder& data = host->Data();
  ASSERT_TRUE(data.Write("saves/a", "old"));
  // A folder in the place of the temporary file makes the write fail before the real file is
  // touched.
  std::filesystem::create_directory(data.PathOf("saves/a.tmp"));
  EXPECT_FALSE(data.Write("saves/a", "new"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("saves/a")));
  EXPECT_EQ(data.Read("saves/a"), "old");
  // The leftover "a.tmp" is not listed, so callers see only finished files.
  EXPECT_THAT(data.List("saves"), ElementsAre("a"));
  EXPECT_THROW(data.Write("saves/../../out", ""), std::invalid_argument);
}

TEST_F(HostTest, OneGameAtATimeHoldsAFolder) {
  EXPECT_THAT([&] { DataFolder second(folder.Path()); }, ThrowsMessage<StartError>(HasSubstr("in use")));
  // The host holds the folder until it is destroyed, so it has to go before another can open it.
  host.reset();
  EXPECT_NO_THROW(DataFolder{folder.Path()});
}

TEST_F(HostTest, PreferencesReachTheDiskByThemselves) {
  Prefs::SetString("name", "Zoë");
  // Nothing asks for a save here: sixty pumps alone must bring the change to disk.
  for (int frame = 0; frame < 60; ++frame) host->Pump();
  EXPECT_THAT(host->Data().Read("prefs.json").value_or(""), HasSubstr("name"));

  Prefs::SetInt("volume", 3);
  // A key has one type at a time. Setting the float replaces the integer, so GetInt falls back to
  // its default of -1 after the restart.
  Prefs::SetFloat("volume", 0.25f);
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  Restart();
  EXPECT_EQ(Prefs::GetString("name"), "Zoë");
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(HostTest, DamagedPreferencesAreSetAside) {
  // The first text is cut off and does not parse, while the second parses but has a number where
  // an object belongs. Both count as damaged, and the game starts with empty preferences.
  for (const char* damaged : {R"({"ints":{"a":1)", R"({"ints":7})"}) {
    folder.Write("prefs.json", damaged);
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
  }
  EXPECT_EQ(host->Data().Read("prefs.json.damaged"), R"({"ints":{"a":1)");
  // The second damaged file gets a new name, so the first one is not overwritten.
  EXPECT_EQ(host->Data().Read("prefs.json.damaged-2"), R"({"ints":7})");
}

TEST_F(HostTest, ASettingsFileOverlaysOnlyWhatItNames) {
  OverlayAsset("settings.json", R"({"server":{"host":"","port":80},"developer":false})");
  options.settingsFile = folder.Write("mine.json", R"({"server":{"host":"here"},"developer":true})");
  Restart();
  EXPECT_EQ(Settings::GetString("server.host"), "here");
  // Objects are merged key by key: the file names only the host, so the port of the same object
  // stays.
  EXPECT_EQ(Settings::GetInt("server.port"), 80);
  EXPECT_TRUE(Settings::GetBool("developer"));

  // The type must match the shipped setting. A string for a boolean stops the start, with the key
  // named in the message.
  folder.Write("mine.json", R"({"developer":"yes"})");
  EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StartError>(HasSubstr("developer")));
}

TEST_F(HostTest, TextsFallBackToEnglishAndThenToTheKey) {
  OverlayAsset("text/en.json", R"({"hello":"Hello","score":"{1} of {0} {x} {2}"})");
  OverlayAsset("text/xx.json", R"({"hello":"Hola"})");
  const int revision = Localization::Revision();
  Localization::SetLanguage("xx");
  EXPECT_GT(Localization::Revision(), revision);
  // An unknown language is ignored without a log entry, and the earlier choice of "xx" outlasts
  // the restart.
  Localization::SetLanguage("unknown");
  Restart();
  EXPECT_EQ(Loc("hello"), "Hola");
  // "score" exists only in English. Values are put in once and not searched again, so the text
  // "{0}" stays as it is, as do {x} and the {2} that has no value.
  EXPECT_EQ(Loc("score", 10, "{0}"), "{0} of 10 {x} {2}");
  EXPECT_EQ(LocOr("optional", "-"), "-");
  // Asked for twice but logged once, and LocOr above logs nothing for its missing key.
  EXPECT_EQ(Loc("absent") + Loc("absent"), "absentabsent");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent")));
}

TEST_F(HostTest, AKeyedLabelWithValuesFollowsTheLanguage) {
  OverlayAsset("text/en.json", R"({"off":"{0}% off"})");
  OverlayAsset("text/xx.json", R"({"off":"-{0}%"})");
  Localization::SetLanguage("en");
  // The label keeps the key together with its value. A string made once would stay in English
  // after the switch below.
  Label label(Key("off", 75));
  EXPECT_EQ(label.GetText(), "75% off");
  Localization::SetLanguage("xx");
  EXPECT_EQ(label.GetText(), "-75%") << "filled again in the new language";
  label.SetText(Key("off", 90));
  EXPECT_EQ(label.GetText(), "-90%");
}

TEST_F(HostTest, AFailingServiceDoesNotStopTheOthers) {
  struct Broken : IService {
    void Pump() override { throw std::runtime_error("broken"); }
  };
  struct Counter : IService {
    void Pump() override { ++pumps; }
    int pumps = 0;
  };
  // Asking for a service before it is provided throws and gives no empty one.
  EXPECT_THROW(Service<Counter>(), std::logic_error);
  host->Provide<Broken>(std::make_unique<Broken>());
  host->Provide<Counter>(std::make_unique<Counter>());
  // The exception has to be caught for each service on its own. Caught around the whole round, it
  // could leave Counter without its pump.
  host->Pump();
  EXPECT_EQ(Service<Counter>().pumps, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace mg
