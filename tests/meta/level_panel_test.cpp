#include <nlohmann/json.hpp>

#include "core/data/save_file.h"
#include "tests/support/board_test.h"

namespace mg {
namespace {

class LevelPanelTest : public BoardTest {};

// A level whose row names no task is done as soon as it is reached: the café passes it on arrival.
TEST_F(LevelPanelTest, ALevelWithNoTasksCountsAsComplete) {
  auto levels = nlohmann::json::parse(ReadAsset("tables/Level_Data.json").value());
  for (nlohmann::json& row : levels) {
    if (row["Level"] == 8) row["TaskRequire"] = nlohmann::json::array();
  }
  OverlayAsset("tables/Level_Data.json", levels.dump());
  save.CurrentTasks = {};
  Put("0_0", "2_1_3");
  OpenBoard();

  EXPECT_EQ(Data().Level(), 9);
  EXPECT_EQ(SaveFile::Decode(kSaveFile.ReadRaw()).Level, 9);
}

}  // namespace
}  // namespace mg
