/*
 * Makes a uniquely named folder under the system's temporary path, fills it on request, and
 * removes it on destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace mg {

// mkdtemp replaces the six X's in place, so path_ then holds the real name.
TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "marigold-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
  const std::filesystem::path file = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace mg
