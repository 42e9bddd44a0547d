// marigold-bake: bakes the assets, or draws a contact sheet of a folder of art.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bake/art/contact_sheet.h"
#include "tools/bake/art/svg.h"
#include "tools/bake/baker.h"

namespace {

using namespace mg::bake;

void Bake(const fs::path& source, const fs::path& output, const fs::path& cacheFolder) {
  // The program's own bytes are its version, so no change to the baker can leave stale work in use.
  const Cache cache(cacheFolder, Hash({ReadFile("/proc/self/exe"), SvgRendererVersion()}));
  const BakeReport report = BakeAssets(source, output, cache);
  if (report.atlases + report.sounds > 0) {
    fmt::print("Baked {} atlas(es) and {} sound(s)\n", report.atlases, report.sounds);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string source, output;
  std::string cache = Cache::DefaultFolder();
  bool sheet = false;
  int cell = 160;

  CLI::App app("Bakes Marigold's art and sound.");
  app.add_option("source", source, "The assets folder; with --sheet, any folder of art")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("output", output, "The folder to fill; with --sheet, the PNG to write")->required();
  app.add_option("--cache", cache, "Where finished work is kept")->capture_default_str();
  app.add_flag("--sheet", sheet, "Draw a contact sheet");
  app.add_option("--cell", cell, "The size of a picture on the sheet")->check(CLI::Range(16, 2048));
  CLI11_PARSE(app, argc, argv);

  try {
    if (sheet) {
      WriteContactSheet(source, output, cell);
    } else {
      Bake(source, output, cache);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "marigold-bake: error: {}\n", error.what());
    return 1;
  }
}
