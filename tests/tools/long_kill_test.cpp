// The driver is killed at random moments while the bot or the monkey plays, and started again on the same
// folder. Each start must go on from the newest save: the data.dat that the killed game had finished writing,
// which its rename made whole. Never the backup, never a new game. MARIGOLD_KILLS sets how many kills.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "core/data/save_file.h"
#include "core/records/item_id.h"
#include "engine/host/data_folder.h"
#include "tests/support/base_test.h"

extern char** environ;

namespace mg {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kDefaultKills = 20;
constexpr double kShortestLife = 0.1, kLongestLife = 2.0;  // seconds of real time before the kill
constexpr int kTopLevel = 169;

fs::path Program() { return fs::canonical("/proc/self/exe").parent_path() / "marigold-drive"; }

// Runs the driver with `commands` as its input; its answers go to `answers`. Answers the process.
pid_t Spawn(const std::string& folder, int64_t seed, const std::string& now, const fs::path& commands,
            const fs::path& answers) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, commands.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string program = Program().string(), seedText = std::to_string(seed);
  std::vector<std::string> arguments{program, "--data-dir", folder, "--seed", seedText, "--now", now};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// The save keeps its times in seconds since 2000 began.
constexpr time_t kSaveEpoch = 946'684'800;

std::string LocalTime(double saveSeconds) {
  const time_t seconds = static_cast<time_t>(saveSeconds) + kSaveEpoch;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

// What a load must keep of a save, whatever the clock: the level, the items where they stand, the work done
// and the currencies but energy, which refills with time.
json Progress(const json& save) {
  json progress{{"Level", save["Level"]}, {"DoneTasks", save["DoneTasks"]}};
  for (const char* list : {"IIDOnBoard", "IIDOnBoard1", "IIDInInventory"}) {
    json& items = progress[list] = json::array();
    for (const json& item : save[list]) items.push_back({item["ID"], item["Point"]});
  }
  for (const json& currency : save["collectibles"]) {
    if (currency["id"] != currency_id::kEnergy) progress["collectibles"].push_back(currency);
  }
  return progress;
}

// The save record in a file of the data folder, if there is one.
std::optional<json> SavedIn(const std::string& file) {
  const std::optional<std::string> raw = ReadFile(file);
  if (!raw) return std::nullopt;
  return json::parse(GameDataToJson(SaveFile::Decode(*raw)));
}

class LongKillTest : public HostTest {};

TEST_F(LongKillTest, EveryStartGoesOnFromTheNewestSave) {
  const char* asked = std::getenv("MARIGOLD_KILLS");
  const int kills = asked ? std::atoi(asked) : kDefaultKills;
  const std::string game = folder.Path() + "/game";
  const fs::path commands = folder.Path() + "/commands", answers = folder.Path() + "/answers";
  std::mt19937_64 draw(kills);
  double clock = 853'286'400;  // 2027-01-15, moved on past every save
  int told = 0, aNewGame = 0;

  for (int turn = 0; turn < kills; ++turn) {
    // The next start is never before the last save, so that every load is the same day or later.
    if (const auto saved = SavedIn(game + "/data.dat"))
      clock = std::max(clock, (*saved)["SaveTime"].get<double>() + 1);
    // The bot makes progress; the monkey opens every screen and leaves it at odd moments.
    std::ofstream(commands) << (turn % 2 ? "wait 1\nmonkey 100000\n"
                                         : fmt::format("wait 1\nplay {}\n", kTopLevel));
    const pid_t playing = Spawn(game, turn, LocalTime(clock), commands, answers);
    ASSERT_GT(playing, 0);
    std::this_thread::sleep_for(
        std::chrono::duration<double>(std::uniform_real_distribution(kShortestLife, kLongestLife)(draw)));
    kill(playing, SIGKILL);
    WaitFor(playing);

    const std::optional<json> newest = SavedIn(game + "/data.dat"),
                              backUp = SavedIn(game + "/dataBackUp.dat");
    if (newest && (!backUp || Progress(*newest) != Progress(*backUp))) ++told;
    if (newest) clock = std::max(clock, (*newest)["SaveTime"].get<double>() + 1);

    std::ofstream(commands) << "wait 1\nstate\nquit\n";
    const pid_t checking = Spawn(game, turn, LocalTime(clock), commands, answers);
    ASSERT_GT(checking, 0);
    ASSERT_EQ(WaitFor(checking), 0) << "turn " << turn;

    std::ifstream read(answers);
    json state;
    for (std::string line; std::getline(read, line);) {
      if (const json answer = json::parse(line); answer.contains("save")) state = answer["save"];
    }
    ASSERT_TRUE(state.is_object()) << "turn " << turn << ": no state";
    const json loaded = Progress(state);
    if (newest) {
      ASSERT_EQ(loaded, Progress(*newest))
          << "turn " << turn << (backUp && loaded == Progress(*backUp) ? ": the backup was loaded" : "");
    } else {
      ++aNewGame;
      EXPECT_EQ(loaded["Level"], 1) << "turn " << turn;
    }
    for (const fs::directory_entry& file : fs::directory_iterator(game))
      EXPECT_EQ(file.path().string().find(".damaged"), std::string::npos) << "turn " << turn;
  }
  std::cout << fmt::format("{} kills: {} told the newest save from the backup, {} came before any save\n",
                           kills, told, aNewGame);
  // Otherwise a loader that took the backup would pass.
  EXPECT_GE(told, kills / 3);
}

}  // namespace
}  // namespace mg
