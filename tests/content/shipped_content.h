// The shipped tables, read into the game's own records, for the tests of the content.
#pragma once

#include <map>

#include "core/records/ingame_item_data.h"
#include "core/records/item_data_base.h"
#include "core/records/table_rows.h"
#include "tests/support/base_test.h"

namespace mg {

// Every table below is a member, so it is read and parsed afresh for each test, before the test's
// body runs. A table that cannot be read throws from value() at that point.
class ShippedContentTest : public HostTest {
 protected:
  static constexpr int kLastLevel = 168;

  template <class Record>
  static Record Table(const std::string& name) {
    return FromJson<Record>(ReadAsset("tables/" + name + ".json").value());
  }

  template <class Row>
  static std::vector<Row> Rows(const std::string& name) {
    return Table<std::vector<Row>>(name);
  }

  // The member pointer names the key column and also fixes Row, so callers need not spell the type
  // out.
  template <class Row>
  static std::map<std::string, Row> RowsById(const std::string& name, std::string Row::* id) {
    std::map<std::string, Row> rows;
    // When an id repeats, emplace keeps the first row. The expectation is not fatal, so the
    // remaining rows still load and each repeat is named.
    for (const Row& row : Rows<Row>(name))
      EXPECT_TRUE(rows.emplace(row.*id, row).second) << row.*id << " twice";
    return rows;
  }

  const std::map<std::string, ItemDataBase> items = RowsById("Item_Data", &ItemDataBase::ID);
  const std::map<std::string, GameTask> tasks = RowsById("task_data", &GameTask::TaskID);
  const std::map<std::string, ItemType8Config> recipes =
      RowsById("Item_Type_8_Data", &ItemType8Config::ItemID);
  const std::vector<PlayerLevelData> levels = Rows<PlayerLevelData>("Level_Data");
  const std::vector<DailyGameTask> dailyOrders = Rows<DailyGameTask>("DailyTask");
  // Index 0 is the table without a suffix and index 1 the one ending in 1.
  const std::array<std::vector<IngameItemData>, 2> boards = {Rows<IngameItemData>("First_Board_Data"),
                                                             Rows<IngameItemData>("First_Board_Data1")};
};

}  // namespace mg
