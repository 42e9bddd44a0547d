// The JSON type of the content tool, which keeps fields in the order they were written.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mg::content {

using Json = nlohmann::ordered_json;

// Reads a JSON file that may hold comments. Throws when it is missing or malformed.
Json ReadJson(const std::filesystem::path& path);

// The text of a table with one row to a line, so that a change of the design reads well in a diff.
std::string TableText(const Json& table);

}  // namespace mg::content
