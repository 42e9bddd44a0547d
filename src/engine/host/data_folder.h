// The folder of the player's files, held by one game at a time. A file is always replaced whole, so that a
// crash leaves either the old content or the new. Names are relative and may have sub-folders ("sandbox/x").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// Replaces the file whole, through a temporary file beside it, so that a crash leaves the old content or the
// new. False, with errno telling why, when it cannot.
bool ReplaceFile(const std::string& path, std::string_view content, bool flush = true);

class DataFolder {
 public:
  // Creates and locks the folder, or throws StartError. Without `flush`, writes do not wait for the disk.
  explicit DataFolder(std::string path, bool flush = true);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  // Where a player's files go unless told otherwise.
  static std::string DefaultPath();

  const std::string& Path() const { return path_; }
  // Throws std::invalid_argument for a name that would lead out of the folder.
  std::string PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  // On failure it logs why, leaves the old file as it was and answers false.
  bool Write(std::string_view name, std::string_view content);
  // True when the file is gone, also if it never existed.
  bool Remove(std::string_view name);
  // Keeps a damaged file as "<name>.damaged", or "<name>.damaged-2" and so on.
  bool SetAside(std::string_view name);
  // The sorted names of the files directly in a sub-folder, without that folder's name.
  std::vector<std::string> List(std::string_view folder = {}) const;

 private:
  std::string path_;
  bool flush_;
  int lock_ = -1;
};

}  // namespace mg
