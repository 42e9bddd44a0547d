// A folder of baked files that remembers which input each came from. A product (an atlas, a sound) whose
// input has not changed is left alone, and the files of one that nobody asks for any more are deleted.
#pragma once

#include <map>
#include <mutex>

#include "tools/bake/cache.h"

namespace mg::bake {

class OutputFolder {
 public:
  OutputFolder(fs::path folder, const Cache& cache);

  // Sees to it that the files which `produce` makes for `key` are in the folder. Returns whether
  // they were out of date. Safe to call from several threads.
  bool Require(const std::string& key, const Cache::Producer& produce);

  // Deletes every file that was not required.
  void Finish();

 private:
  // The names of the files of each product, by its key.
  using Ledger = std::map<std::string, std::vector<std::string>>;

  bool IsCurrent(const std::string& stamp) const;
  void Install(const std::string& stamp, const fs::path& entry);

  fs::path folder_;
  const Cache& cache_;
  std::mutex mutex_;
  Ledger before_;
  Ledger now_;
  bool changed_ = false;
};

}  // namespace mg::bake
