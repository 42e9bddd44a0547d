/*
 * Runs the whole bake: it links the plain assets first, then bakes the atlases, then the sounds.
 * Atlases and sounds follow one pattern: each item asks an OutputFolder for a result under a key
 * made from its sources, in parallel, and Finish is called once all have been requested. The sums
 * of what Require returns become the report.
 */
#include "tools/bake/baker.h"

#include "tools/bake/art/atlas.h"
#include "tools/bake/output_folder.h"
#include "tools/bake/parallel.h"
#include "tools/bake/sound/mixer.h"

namespace mg::bake {
namespace {

constexpr const char* kArt = "art";
constexpr const char* kAtlases = "atlases";
constexpr const char* kSound = "sound";

int BakeArt(const fs::path& source, const fs::path& output, const Cache& cache) {
  const std::vector<AtlasSource> atlases = FindAtlases(source);
  OutputFolder folder(output, cache);
  // Several workers add to this at once, hence the atomic.
  std::atomic<int> changed = 0;
  ParallelFor(atlases.size(), [&](size_t i) {
    changed += folder.Require(atlases[i].key, [&](const fs::path& to) { BakeAtlas(atlases[i], cache, to); });
  });
  std::string indexKey = "index";
  // The index depends on every atlas, so a change in one gives it a new key. It is not counted in
  // the result.
  for (const AtlasSource& atlas : atlases) indexKey += atlas.key;
  folder.Require(indexKey, [&](const fs::path& to) { WriteIndex(atlases, output, to); });
  folder.Finish();
  return changed;
}

int BakeSounds(const fs::path& source, const fs::path& output, const Cache& cache) {
  auto scores = ListFolder(source);
  std::erase_if(scores, [](const fs::path& file) { return file.extension() != ".json"; });
  OutputFolder folder(output, cache);
  std::atomic<int> changed = 0;
  ParallelFor(scores.size(), [&](size_t i) {
    const std::string name = scores[i].path().stem().string() + ".wav";
    const std::string text = ReadFile(scores[i]);
    // The name is part of the key because it is also the name of the file written: two scores with
    // equal text still need separate sounds.
    changed += folder.Require(Hash({"sound", name, text}), [&](const fs::path& to) {
      WriteFile(to / name, EncodeWav(Mix(ParseScore(text, scores[i]))));
    });
  });
  folder.Finish();
  return changed;
}

// Relative links, so that an edited table needs no build and the checkout can be moved.
void LinkTheRest(const fs::path& source, const fs::path& output) {
  for (const auto& entry : ListFolder(output)) {
    // Dead links must go first. fs::exists follows links, so below one would look like a free
    // name, and creating the new link would then fail.
    if (entry.is_symlink() && !entry.exists()) fs::remove(entry);
  }
  for (const auto& entry : ListFolder(source)) {
    const fs::path name = entry.path().filename();
    if (name == kArt || name == kSound || fs::exists(output / name)) continue;
    // A relative link is resolved from the folder that holds it: from build/assets, assets/tables
    // becomes ../../assets/tables.
    fs::create_symlink(fs::relative(entry, output), output / name);
  }
}

}  // namespace

BakeReport BakeAssets(const fs::path& source, const fs::path& output, const Cache& cache) {
  if (!fs::is_directory(source)) throw SourceError(source, "no such folder");
  fs::create_directories(output);
  LinkTheRest(source, output);
  const BakeReport report{.atlases = BakeArt(source / kArt, output / kAtlases, cache),
                          .sounds = BakeSounds(source / kSound, output / kSound, cache)};
  // A run that baked nothing skips the clean-up.
  if (report.atlases + report.sounds > 0) cache.Prune();
  return report;
}

}  // namespace mg::bake
