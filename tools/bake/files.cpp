/*
 * Reads and writes whole files as byte strings and turns a failed read or write into an exception.
 * ReplaceFile builds on WriteFile by way of a draft in the same folder, and ListFolder skips names
 * that begin with a dot, which keeps such drafts out of its results.
 */
#include "tools/bake/files.h"

#include <algorithm>
#include <fstream>

namespace mg::bake {

std::string ReadFile(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a failure at that late stage also shows in the
  // check below.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  // The name is the same for every file of a folder, so only one replacement may run there at a
  // time.
  const fs::path draft = file.parent_path() / ".draft";
  WriteFile(draft, bytes);
  fs::rename(draft, file);
}

std::vector<fs::directory_entry> ListFolder(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  if (!fs::exists(folder)) return entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.path().filename().native().starts_with('.')) entries.push_back(entry);
  }
  std::ranges::sort(entries, {}, [](const auto& entry) -> const auto& { return entry.path().native(); });
  return entries;
}

}  // namespace mg::bake
