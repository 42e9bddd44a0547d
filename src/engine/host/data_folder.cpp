/*
 * Reads and replaces whole files with plain system calls, and builds the player's data folder on
 * top of them. The constructor creates, locks and probes the folder, and the lock is held until
 * the destructor closes its descriptor. Every name passes through PathOf before it reaches the
 * disk. Low-level failures travel in errno, so the code between a failed call and its report must
 * leave errno alone.
 */
#include "engine/host/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "engine/host/start_error.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

// Closing keeps errno, which still tells why the work on the file failed.
class File {
 public:
  // O_CLOEXEC keeps the descriptor from programs that this process starts; one that inherited the
  // folder's descriptor would hold its lock on after the game has ended.
  File(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    const int cause = errno;
    if (IsOpen()) close(descriptor_);
    errno = cause;
  }

  bool IsOpen() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  // Hands the descriptor to the caller, who must close it; the destructor then finds -1 and closes
  // nothing.
  int Release() { return std::exchange(descriptor_, -1); }

 private:
  int descriptor_;
};

// One write may take only a part: if 4096 of 10000 bytes go out, the loop goes on with the other
// 5904. A call interrupted by a signal is repeated. O_TRUNC empties the file first, so a file
// worth keeping is written through ReplaceFile instead.
bool WriteFile(const std::string& path, std::string_view content, bool flush) {
  const File file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return false;
  while (!content.empty()) {
    const ssize_t written = write(file.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return !flush || fdatasync(file.Get()) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const File file(path, O_RDONLY);
  if (!file.IsOpen()) return std::nullopt;
  std::string content;
  char block[1 << 16];
  // Zero means the end of the file. An error gives -1, which also enters the loop, where an
  // interrupted read is repeated and any other error gives up.
  while (const ssize_t count = read(file.Get(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(block, count);
  }
  return content;
}

DataFolder::DataFolder(std::string path, bool flush) : path_(std::move(path)), flush_(flush) {
  const auto unusable = [this](std::string_view cause) {
    return StartError(fmt::format("cannot write to the data folder {}: {}", path_, cause));
  };
  std::error_code error;
  fs::create_directories(path_, error);
  if (error) throw unusable(error.message());

  // The lock is on the folder itself and ends with the process: a crash leaves nothing to clear away.
  File folder(path_, O_RDONLY | O_DIRECTORY);
  if (!folder.IsOpen()) throw unusable(std::strerror(errno));
  // LOCK_NB makes the call fail at once instead of waiting for the other game to end.
  if (flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartError(fmt::format("the data folder {} is in use by another game", path_));
  }
  // Creating a file shows at the start that the folder takes writes, rather than at the first
  // save.
  const std::string probe = PathOf("probe.tmp");
  if (!WriteFile(probe, "", false)) throw unusable(std::strerror(errno));
  unlink(probe.c_str());
  // Released last: when a step above throws, DataFolder's destructor does not run, and `folder`
  // itself closes the descriptor.
  lock_ = folder.Release();
}

DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::DefaultPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return fmt::format("{}/marigold", xdg);
  if (const char* home = std::getenv("HOME"); home && *home)
    return fmt::format("{}/.local/share/marigold", home);
  throw StartError("there is no home folder to keep the game in; name one with --data-dir");
}

std::string DataFolder::PathOf(std::string_view name) const {
  // The added slashes let one search find ".." at the start, middle or end: "../x" is searched as
  // "/../x/" and "a/.." as "/a/../", while "a..b" passes.
  if (name.starts_with('/') || fmt::format("/{}/", name).find("/../") != std::string::npos) {
    throw std::invalid_argument(fmt::format("\"{}\" is outside the data folder", name));
  }
  return fmt::format("{}/{}", path_, name);
}

bool DataFolder::Exists(std::string_view name) const { return access(PathOf(name).c_str(), F_OK) == 0; }

std::optional<std::string> DataFolder::Read(std::string_view name) const { return ReadFile(PathOf(name)); }

// The temporary file lies in the same folder, because rename replaces a file in one step only
// within one file system. Flushing comes before the rename, so that the name does not come to
// stand for content that is not yet on the disk. The cause is kept over unlink, which may set
// errno itself.
bool ReplaceFile(const std::string& path, std::string_view content, bool flush) {
  const std::string temporary = path + ".tmp";
  if (WriteFile(temporary, content, flush) && rename(temporary.c_str(), path.c_str()) == 0) return true;
  const int cause = errno;
  unlink(temporary.c_str());
  errno = cause;
  return false;
}

bool DataFolder::Write(std::string_view name, std::string_view content) {
  const std::string path = PathOf(name);
  if (name.find('/') != name.npos) {
    std::error_code reportedByTheWrite;
    fs::create_directories(fs::path(path).parent_path(), reportedByTheWrite);
  }
  if (ReplaceFile(path, content, flush_)) return true;
  log::Error("Cannot write {}: {}", name, std::strerror(errno));
  return false;
}

bool DataFolder::Remove(std::string_view name) {
  // ENOENT counts as success, as the file is gone either way.
  return unlink(PathOf(name).c_str()) == 0 || errno == ENOENT;
}

// Looks for a free name first, because rename would silently replace an earlier damaged copy. With
// "prefs.json.damaged" taken, the next is "prefs.json.damaged-2".
bool DataFolder::SetAside(std::string_view name) {
  std::string aside = fmt::format("{}.damaged", name);
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", name, number);
  return rename(PathOf(name).c_str(), PathOf(aside).c_str()) == 0;
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened sets `error` and gives an empty list.
  for (const auto& entry : fs::directory_iterator(PathOf(folder), error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
  }
  // The file system gives entries in no particular order.
  std::ranges::sort(names);
  return names;
}

}  // namespace mg
