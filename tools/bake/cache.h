// A store of finished work, addressed by a hash of everything that went into it. An entry is a folder that
// appears whole or not at all, so any number of checkouts and builds can share one cache at the same time.
#pragma once

#include <functional>
#include <initializer_list>

#include "tools/bake/files.h"

namespace mg::bake {

// A hash of the parts in order, as hexadecimal digits.
std::string Hash(std::initializer_list<std::string_view> parts);

class Cache {
 public:
  using Producer = std::function<void(const fs::path& folder)>;

  // `version` identifies the baker: what another version made is never used.
  Cache(fs::path folder, std::string version) : folder_(std::move(folder)), version_(std::move(version)) {}

  // The user's XDG cache folder, or failing that the temporary one.
  static fs::path DefaultFolder();

  const std::string& Version() const { return version_; }

  // The folder of the entry for `key`. When there is none yet, `produce` fills it first.
  fs::path Fetch(const std::string& key, const Producer& produce) const;

  // Deletes the entries that nobody has fetched for two weeks.
  void Prune() const;

 private:
  fs::path folder_;
  std::string version_;
};

}  // namespace mg::bake
