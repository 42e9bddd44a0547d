// marigold-content: derives the long tables and the repeated texts from the design and writes them into
// assets/.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/content/pace.h"
#include "tools/content/tables.h"
#include "tools/content/texts.h"

namespace mg::content {
namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
  // The flush comes before the test, since text still in the buffer could otherwise fail to reach
  // the disk unnoticed when the stream closes.
  if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void WriteAssets(const std::filesystem::path& assets, const Design& design, const Campaign& campaign) {
  for (const auto& [name, table] : DeriveTables(design, campaign)) {
    Write(assets / "tables" / (name + ".json"), TableText(table));
  }
  // Each entry of the folder is parsed as JSON, so a file of another kind there would stop the
  // run. ReadJson skips comments, so a rewritten file loses them.
  for (const auto& language : std::filesystem::directory_iterator(assets / "text")) {
    const Json texts = ReadJson(language);
    const Json derived = WithDerivedTexts(texts, design, campaign);
    // Language files are kept sorted by key.
    if (derived != texts) Write(language, nlohmann::json(derived).dump(2) + "\n");
  }
}

}  // namespace
}  // namespace mg::content

int main(int argc, char** argv) {
  using namespace mg::content;
  CLI::App app("Derives the game's tables from tools/content/design.");
  std::filesystem::path root = ".";
  bool report = false;
  app.add_option("--root", root, "The project's folder")->check(CLI::ExistingDirectory);
  app.add_flag("--report", report, "Print the estimated pace and write nothing");
  CLI11_PARSE(app, argc, argv);

  // The design is read and the campaign planned before anything is written, so an error there
  // leaves the assets as they were. An error during writing can leave some files new and others
  // old.
  try {
    const Design design = ReadDesign(root / "tools/content/design");
    const Campaign campaign = PlanCampaign(design);
    if (report) {
      fmt::print("{}", PaceReport(design, campaign));
    } else {
      WriteAssets(root / "assets", design, campaign);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "marigold-content: {}\n", error.what());
    return 1;
  }
}
