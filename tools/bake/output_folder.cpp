/*
 * Keeps a folder in step with a ledger that maps stamps to file names. The constructor loads the
 * last ledger into before_, Require fills now_ from the old entry or from the cache, and Finish
 * deletes the rest and saves now_. Finish must come after every Require, since whatever now_ lacks
 * by then is removed.
 */
#include "tools/bake/output_folder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace mg::bake {
namespace {
constexpr const char* kLedgerFile = ".ledger";
}

OutputFolder::OutputFolder(fs::path folder, const Cache& cache) : folder_(std::move(folder)), cache_(cache) {
  fs::create_directories(folder_);
  if (!fs::exists(folder_ / kLedgerFile)) return;
  const auto ledger = nlohmann::json::parse(ReadFile(folder_ / kLedgerFile), nullptr, false);
  // A ledger that is not valid JSON leaves before_ empty, so every product is installed afresh.
  if (ledger.is_object()) ledger.get_to(before_);
}

bool OutputFolder::Require(const std::string& key, const Cache::Producer& produce) {
  const std::string stamp = Hash({cache_.Version(), key});
  // Needs no lock, because before_ does not change after the constructor.
  if (IsCurrent(stamp)) {
    const std::scoped_lock lock(mutex_);
    now_[stamp] = before_.at(stamp);
    return false;
  }
  // The fetch runs outside the lock, so threads can produce at the same time and only take turns
  // to copy.
  Install(stamp, cache_.Fetch(key, produce));
  return true;
}

void OutputFolder::Finish() {
  std::set<std::string> wanted;
  for (const auto& [stamp, files] : now_) wanted.insert(files.begin(), files.end());
  for (const auto& entry : ListFolder(folder_)) {
    if (!wanted.contains(entry.path().filename())) fs::remove_all(entry);
  }
  // Install deletes the ledger, so it has to be written again even when now_ equals before_, as
  // after a missing file was put back.
  if (changed_ || now_ != before_) ReplaceFile(folder_ / kLedgerFile, nlohmann::json(now_).dump());
}

bool OutputFolder::IsCurrent(const std::string& stamp) const {
  const auto known = before_.find(stamp);
  return known != before_.end() &&
         std::ranges::all_of(known->second, [&](const auto& name) { return fs::exists(folder_ / name); });
}

void OutputFolder::Install(const std::string& stamp, const fs::path& entry) {
  const std::scoped_lock lock(mutex_);
  // Should this run fail later on, the old ledger must not vouch for files that have been replaced.
  fs::remove(folder_ / kLedgerFile);
  auto& names = now_[stamp];
  for (const auto& file : ListFolder(entry)) {
    names.push_back(file.path().filename());
    ReplaceFile(folder_ / names.back(), ReadFile(file));
  }
  changed_ = true;
}

}  // namespace mg::bake
