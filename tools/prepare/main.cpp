// marigold-prepare: writes the prepared save that the developers' "Level 91" short cut loads.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "tools/prepare/prepared_save.h"

int main(int argc, char** argv) {
  constexpr int kDeveloperLevel = 91;
  int level = kDeveloperLevel;
  std::filesystem::path out = "assets/data.dat";
  mg::HostOptions options;
  CLI::App arguments("Writes the save of a player who has finished every level below LEVEL.",
                     "marigold-prepare");
  arguments.add_option("--level", level, "The level to stand at")->capture_default_str();
  arguments.add_option("--out", out, "The file to write")->capture_default_str();
  arguments.add_option("--settings", options.settingsFile,
                       "JSON laid over the shipped settings (the save's key)");

  return mg::RunProgram(arguments, argc, argv, [&] {
    // The host wants a folder of its own; the save is written elsewhere.
    std::string folder = (std::filesystem::temp_directory_path() / "marigold-prepare-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
    options.dataFolder = folder;
    std::string save;
    {
      const mg::Host host(options);
      save = mg::EncodePreparedSave(level);
    }
    std::filesystem::remove_all(folder);
    if (!(std::ofstream(out, std::ios::binary) << save << std::flush))
      throw std::runtime_error("cannot write " + out.string());
  });
}
