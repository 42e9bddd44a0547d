// Whole-file reading and writing for the baker, and the error that all of its steps throw.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mg::bake {

namespace fs = std::filesystem;

// A fault in a source file. Its message is meant for the artist and starts with the file's name.
class SourceError : public std::runtime_error {
 public:
  SourceError(const fs::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem) {}
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

// Writes beside the file and renames, so that a running game never reads half of it.
void ReplaceFile(const fs::path& file, std::string_view bytes);

// A folder's entries in name order, hidden ones left out. A folder that is not there has none.
std::vector<fs::directory_entry> ListFolder(const fs::path& folder);

}  // namespace mg::bake
