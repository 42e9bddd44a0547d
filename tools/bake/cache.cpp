/*
 * Keeps finished work in folders named by a hash of the baker's version and the key. Fetch returns
 * an existing entry at once, or has the producer fill a draft folder and renames that into place.
 * Fetching also renews an entry's modification time, which Prune uses to tell what has fallen out
 * of use.
 */
#include "tools/bake/cache.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <span>

namespace mg::bake {
namespace {

// Half of a SHA-256 digest, which makes 32 hexadecimal digits.
constexpr size_t kHashBytes = 16;
constexpr auto kKeepUnusedFor = std::chrono::days(14);
constexpr std::string_view kEntryPrefix = "baked-";

// A new folder with a name of its own, deleted again unless it has been renamed.
struct DraftFolder {
  explicit DraftFolder(const fs::path& entry) {
    // mkdtemp replaces the X's in place. The draft lies beside the entry so that the rename stays
    // within one file system.
    std::string name = entry.string() + ".XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot write in " + entry.parent_path().string());
    path = name;
  }
  ~DraftFolder() {
    std::error_code ignored;
    // After a successful rename nothing is left here to delete. Errors are swallowed because a
    // destructor must not throw.
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

}  // namespace

std::string Hash(std::initializer_list<std::string_view> parts) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_DigestInit(context.get(), EVP_sha256());
  for (const std::string_view part : parts) {
    const size_t length = part.size();  // Keeps {"ab", "c"} apart from {"a", "bc"}.
    EVP_DigestUpdate(context.get(), &length, sizeof length);
    EVP_DigestUpdate(context.get(), part.data(), length);
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
  EVP_DigestFinal(context.get(), digest.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(kHashBytes), ""));
}

fs::path Cache::DefaultFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "marigold-bake";
  if (const char* home = getenv("HOME"); home && *home) return fs::path(home) / ".cache/marigold-bake";
  // The user id keeps users apart in a shared temporary folder.
  return fs::temp_directory_path() / fmt::format("marigold-bake-{}", getuid());
}

fs::path Cache::Fetch(const std::string& key, const Producer& produce) const {
  const fs::path entry = folder_ / fmt::format("{}{}", kEntryPrefix, Hash({version_, key}));
  std::error_code error;
  if (fs::exists(entry)) {
    // A failure to renew the time is ignored, since the entry can be used regardless.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), error);
    return entry;
  }
  fs::create_directories(folder_);
  const DraftFolder draft(entry);
  // If this throws, the draft is deleted and no entry appears.
  produce(draft.path);
  // Losing the race to another baker is fine: it made the same thing.
  fs::rename(draft.path, entry, error);
  if (!fs::exists(entry)) throw fs::filesystem_error("cannot add to the cache", entry, error);
  return entry;
}

void Cache::Prune() const {
  const auto oldest = fs::file_time_type::clock::now() - kKeepUnusedFor;
  for (const auto& entry : ListFolder(folder_)) {
    // Drafts share the prefix, so those left by a killed run are deleted in time as well.
    if (!entry.path().filename().native().starts_with(kEntryPrefix)) continue;
    std::error_code error;
    // A failed query returns the earliest possible time, which would look old, so the error has to
    // be checked too.
    if (entry.last_write_time(error) < oldest && !error) fs::remove_all(entry, error);
  }
}

}  // namespace mg::bake
