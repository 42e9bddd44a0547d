// The stopwatches that the backend client keeps in the data folder.
#include "services/durations/zelt_duration.h"
#include "engine/host/data_folder.h"
#include "engine/scene/time.h"
#include "tests/support/stage_test.h"

namespace mg {
namespace {

class ZeltDurationTest : public StageTest {
 protected:
  std::optional<std::string> File() const { return Host::Current().Data().Read(kFile); }
  void SetFile(std::string_view text) { Host::Current().Data().Write(kFile, text); }

  static constexpr char kFile[] = "durations_under_test.dat";
};

TEST_F(ZeltDurationTest, LoadedKeysRunOnGameTimeRoundHalvesToEvenAndStopWhilePausedOrStill) {
  SetFile(R"({"two": 2, "three": 3.0})");
  ZeltDuration<std::string> counter(kFile, ZeltDurationMode::MultipleKey);
  counter.OnLoadGame();
  // Half a second makes 2.5 and 3.5, both exact in binary and so true ties: they go to the even
  // neighbours 2 and 4.
  RunFor(0.5);
  EXPECT_EQ(counter.GetDuration("two"), 2);
  EXPECT_EQ(counter.GetDuration("three"), 4);
  EXPECT_EQ(counter.GetDuration("unknown"), 0);

  counter.OnPause(true);
  // Pausing writes the file, with the seconds already rounded to whole numbers.
  EXPECT_EQ(File(), R"({"three":4,"two":2})");
  RunFor(3);
  EXPECT_EQ(counter.GetDuration("two"), 2) << "nothing runs until the game resumes";
  counter.OnPause(false);
  RunFor(1);
  // The saved 2 and one second make 3. Had the counter gone on from 2.5, it would stand at 3.5,
  // which rounds to 4.
  EXPECT_EQ(counter.GetDuration("two"), 3);
  Time::SetScale(0);
  RunFor(3);
  EXPECT_EQ(counter.GetDuration("two"), 3) << "nor while the game stands still";
}

TEST_F(ZeltDurationTest, AFileThatIsNoObjectOfSecondsLeavesTheCounterAsItWas) {
  for (const char* text : {"", "not json", "[1, 2]", R"({"two": "long"})", R"({"two": 2)"}) {
    SCOPED_TRACE(text);
    // A good file is loaded first, so that the 2 seconds are there to be lost when the bad one is
    // read over them.
    SetFile(R"({"two": 2})");
    ZeltDuration<std::string> counter(kFile, ZeltDurationMode::MultipleKey);
    counter.OnLoadGame();
    SetFile(text);
    counter.LoadDataFromFile();
    EXPECT_EQ(counter.GetDuration("two"), 2);
    // Taking the errors in each round empties the log, so every text is judged by its own message
    // alone.
    const std::vector<std::string> errors = TakeErrors();
    if (*text == '\0') {
      EXPECT_THAT(errors, testing::IsEmpty()) << "an empty file is no fault";
    } else {
      EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("ZeltDuration GetDataFromFile: ")));
    }
  }
}

TEST_F(ZeltDurationTest, StartingAKeySetsItBackAndInSingleKeyModeDropsTheOthers) {
  SetFile(R"({"1": 5, "2": 7})");
  ZeltDuration<int> single(kFile, ZeltDurationMode::SingleKey);
  single.OnLoadGame();
  single.Start(2);
  // A dropped key reads 0, just as an unknown one does, so it is the file below, holding nothing
  // but "2", that tells the two apart.
  EXPECT_EQ(single.GetDuration(1), 0);
  EXPECT_EQ(single.GetDuration(2), 0);
  RunFor(2);
  single.OnQuit();
  EXPECT_EQ(File(), R"({"2":2})");

  SetFile(R"({"a": 5, "b": 7})");
  ZeltDuration<std::string> multiple(kFile, ZeltDurationMode::MultipleKey);
  multiple.OnLoadGame();
  multiple.Start("b");
  EXPECT_EQ(multiple.GetDuration("a"), 5);
  EXPECT_EQ(multiple.GetDuration("b"), 0);
}

}  // namespace
}  // namespace mg
