/*
 * Reads the tool's JSON input and lays out its tables as text, with a row to a line wherever an
 * array of rows is the table itself or a field of its outer object.
 */
#include "tools/content/json.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace mg::content {
namespace {

std::string Lines(const Json& rows) {
  std::vector<std::string> lines;
  for (const Json& row : rows) lines.push_back(row.dump());
  return fmt::format("[\n{}\n]", fmt::join(lines, ",\n"));
}

}  // namespace

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return Json::parse(file, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

std::string TableText(const Json& table) {
  if (table.is_array()) return Lines(table) + "\n";
  std::vector<std::string> fields;
  for (const auto& [name, value] : table.items()) {
    // The check for an empty array must come before front(), which needs an element; such a field
    // is written as [].
    const bool holdsRows = value.is_array() && !value.empty() && value.front().is_object();
    fields.push_back(fmt::format("\"{}\":{}", name, holdsRows ? Lines(value) : value.dump()));
  }
  return fmt::format("{{\n{}\n}}\n", fmt::join(fields, ",\n"));
}

}  // namespace mg::content
