/*
 * Turns the command line into host options, then hands a Driver built from them to RunCommands,
 * which works on standard input and output. ParseSize and ParseTime refuse bad text by throwing
 * CLI::ValidationError. The option callbacks and the program's body hold `options` by reference,
 * so it must outlive RunProgram.
 */
#include <csignal>
#include <sstream>

#include "app/command_line.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

namespace {

constexpr int kLongestSide = 8192;

mg::Vec2 ParseSize(const std::string& text) {
  std::istringstream in(text);
  int width = 0, height = 0;
  char times = 0;
  in >> width >> times >> height;
  // Reaching the end of the text is what rules out trailing characters: "1080x1920" passes,
  // "1080x1920px" does not. A missing height stays 0 and fails the lower bound.
  if (!in.eof() || times != 'x' || std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw CLI::ValidationError("--size", "expected a size such as 1080x1920");
  }
  return {width, height};
}

mg::DateTime ParseTime(const std::string& text) {
  if (const auto time = mg::DateTime::Parse(text)) return *time;
  throw CLI::ValidationError("--now", "expected a time such as 2027-03-01T10:00:00");
}

}  // namespace

int main(int argc, char** argv) {
  // When the reader of the answers goes away, the game still saves.
  std::signal(SIGPIPE, SIG_IGN);

  mg::HostOptions options;
  CLI::App arguments("Plays Marigold without a window, on a virtual clock.", "marigold-drive");
  mg::AddHostArguments(arguments, options);
  // get_option throws for an option that does not exist, so AddHostArguments must run first.
  arguments.get_option("--data-dir")->required()->check([](const std::string& folder) {
    return folder.empty() ? "expected a folder" : "";
  });
  arguments.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = ParseTime(text); }, "The local time to start at");
  arguments.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.device.screenSize = ParseSize(text); },
      "The screen in pixels (1080x1920)");
  arguments.footer(mg::DescribeCommands());

  return mg::RunProgram(arguments, argc, argv, [&] {
    mg::Driver driver(options);
    mg::RunCommands(driver, std::cin, std::cout);
  });
}
