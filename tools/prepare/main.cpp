// marigold-prepare: has the bot play a new game to level 91 and keeps its save, which the developers' "Level
// 91" short cut loads.
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "tools/prepare/prepared_save.h"

int main(int argc, char** argv) {
  constexpr int kDeveloperLevel = 91;
  int level = kDeveloperLevel;
  std::filesystem::path out = "assets/data.dat";
  CLI::App arguments("Has the bot play a new game up to LEVEL and writes its save.", "marigold-prepare");
  arguments.add_option("--level", level, "The level to play to")->capture_default_str();
  arguments.add_option("--out", out, "The file to write")->capture_default_str();

  return mg::RunProgram(arguments, argc, argv, [&] {
    const std::string save = mg::PlayPreparedSave(level);
    if (!(std::ofstream(out, std::ios::binary) << save << std::flush))
      throw std::runtime_error("cannot write " + out.string());
  });
}
