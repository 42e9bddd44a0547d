// The JSON text of a game table, and where it came from. Shipped tables are "assets/tables/<name>.json".
#pragma once

#include <string>
#include <string_view>

namespace mg {

struct TableText {
  std::string name;
  std::string text;
  bool isRemote = false;
};

// Throws when the installation lacks the table.
TableText ShippedTable(std::string_view name);

}  // namespace mg
