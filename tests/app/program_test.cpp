/*
 * Runs the built programs from a shell and judges them by exit status and printed text alone.
 * Shell() starts a script in the test's own folder and hands back both. One test gives it bad
 * arguments, files and folders, the other pipes commands to the driver.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/base_test.h"

namespace mg {
namespace {

using testing::HasSubstr;

class ProgramTest : public BaseTest {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  // Runs a shell script in the test's folder, with no display, and with the programs on the path.
  Outcome Shell(const std::string& script) {
    // The parentheses make the redirections cover the whole script, and the empty standard input
    // keeps a program from waiting for keys. The programs are looked for first beside the running
    // test binary.
    const std::string command = fmt::format(
        "cd '{}'; PATH='{}':$PATH; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export "
        "SDL_AUDIODRIVER=dummy; "
        "({}) >output 2>&1 </dev/null",
        folder.Path(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string(), script);
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code has to be extracted.
    return {WEXITSTATUS(status), ReadFile(folder.Path() + "/output").value_or("")};
  }
};

TEST_F(ProgramTest, BadInputEndsWithOneClearLine) {
  folder.Write("broken.json", "{\"key\": \"secret");
  // Lives until the test ends, so the commands that ask for "held" find it taken.
  const DataFolder held(folder.Path() + "/held");
  const std::pair<const char*, const char*> cases[] = {
      {"marigold --frobnicate", "--frobnicate"},
      {"marigold --data-dir d --settings absent.json", "absent.json"},
      {"marigold --data-dir d --settings broken.json", "broken.json"},
      {"marigold --data-dir held", "in use"},
      {"marigold --data-dir broken.json/d", "cannot write"},
      {"marigold --data-dir /proc/self", "cannot write"},
      // Without a display the system's D-Bus library keeps a buffer to the end, which is not ours to free.
      {"ASAN_OPTIONS=detect_leaks=0 marigold --data-dir d", "display"},
      {"ASAN_OPTIONS=detect_leaks=0 DISPLAY=:none marigold --data-dir d", "display"},
      {"marigold-drive", "--data-dir"},
      {"marigold-drive --data-dir held", "in use"},
      {"marigold-drive --data-dir d --size 0x10", "--size"},
      {"marigold-drive --data-dir d --now tomorrow", "--now"},
  };
  for (const auto& [command, complaint] : cases) {
    SCOPED_TRACE(command);
    const Outcome outcome = Shell(command);
    EXPECT_THAT(outcome.status, testing::AnyOf(1, 2));
    EXPECT_THAT(outcome.output, HasSubstr(complaint));
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("secret")));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(ProgramTest, TheDriverAnswersEachLineAndStopsAtQuit) {
  // Five lines go in and three answers come out: the blank line gets none, and nothing after quit
  // is read. Standard error goes to a log so that it can't mix with the answers.
  const Outcome outcome =
      Shell(R"(printf 'wait 0.1\n\nfly\nquit\nwait 1\n' | marigold-drive --data-dir d --size 540x960 2>log)");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output,
            "{\"ok\":true}\n{\"ok\":false,\"error\":\"unknown command fly\"}\n{\"ok\":true}\n");
}

}  // namespace
}  // namespace mg
