// Check the shipped tables for ids that do not exist and drop tables that do not add up. They change nothing,
// and log every finding as an error.
#pragma once

#include <string>
#include <vector>

#include "core/records/item_data_base.h"
#include "core/records/table_rows.h"
#include "engine/scene/component.h"

namespace mg {

// Checks the items when it starts, and then has CheckValidTask check the orders.
class CheckValidItemdatabase : public Singleton<CheckValidItemdatabase> {
 public:
  std::vector<ItemDataBase> ItemDataBases;

  // `note` says where the id was found.
  void CheckId(const std::string& id, std::string_view note) const;

 private:
  void Start() override;
  void CheckRow(const ItemDataBase& row) const;
};

class CheckValidTask : public Singleton<CheckValidTask> {
 public:
  // Whether the table gave an order's two lists at all. An empty list is given; an absent or null one is not.
  struct ListsGiven {
    bool conditions, rewards;
  };

  std::vector<GameTask> ListGameTasks;
  std::vector<DailyGameTask> ListDailyGameTask;

  void CheckData();

 private:
  std::vector<ListsGiven> listsGiven_;  // One for each of ListGameTasks.
};

}  // namespace mg
