// Turns a table's text into its records. A remote table is not trusted: one that does not parse, or that its
// reader cannot use, is logged and gives way to the shipped one. A bad shipped table throws.
#pragma once

#include "engine/base/log.h"
#include "engine/data/record.h"
#include "services/firebase/table_text.h"

namespace mg {

template <class Table>
Table ParseShippedTable(std::string_view name) {
  return FromJson<Table>(ShippedTable(name).text);
}

// `isUsable` is asked about a remote table only.
template <class Table, class IsUsable>
Table ParseTable(const TableText& source, IsUsable isUsable) {
  if (!source.isRemote) return FromJson<Table>(source.text);
  try {
    Table table = FromJson<Table>(source.text);
    if (isUsable(table)) return table;
    log::Error("The remote table {} lacks what the game needs; using the shipped one", source.name);
  } catch (const std::exception& error) {
    log::Error("The remote table {} does not parse ({}); using the shipped one", source.name, error.what());
  }
  return ParseShippedTable<Table>(source.name);
}

}  // namespace mg
