// A player whose disk fills up: every write fails for a while, as the system refuses to let a file grow. The
// game plays on, the save on disk stays the last one written, and once there is room again saving resumes.
#include <sys/resource.h>

#include <csignal>

#include "core/data/data_controller.h"
#include "engine/host/data_folder.h"
#include "tests/support/game_test.h"
#include "tools/drive/monkey.h"

namespace mg {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

class FullDiskTest : public GameTest {
 protected:
  ~FullDiskTest() override { Free(); }

  void Fill() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &room_);
    const rlimit none{0, room_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  void Free() {
    if (room_.rlim_max != 0) setrlimit(RLIMIT_FSIZE, &room_);
  }
  std::string OnDisk() const { return ReadFile(folder.Path() + "/data.dat").value_or(""); }
  static std::vector<std::string> Board() {
    std::vector<std::string> items;
    for (const ItemPtr& item : Data().GetGameData().IIDOnBoard)
      items.push_back(fmt::format("{}@{}_{}", item->ID, item->Point.X, item->Point.Y));
    return items;
  }

 private:
  rlimit room_{};
};

TEST_F(FullDiskTest, KeepsTheLastSaveAndPlaysOnUntilThereIsRoom) {
  folder.Write("data.dat", ReadFile(MARIGOLD_FIXTURES "/saves/level40.dat").value());
  Start();
  RunFor(3);
  const std::string written = OnDisk();

  Fill();
  RunMonkey(driver(), 150);
  Data().SaveData();
  Free();
  EXPECT_EQ(OnDisk(), written);
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, Not(testing::IsEmpty()));
  EXPECT_THAT(errors, Each(HasSubstr("Cannot write")));

  Data().SaveData();
  EXPECT_NE(OnDisk(), written);
  const std::vector<std::string> board = Board();
  Restart();
  RunFor(3);
  EXPECT_EQ(Board(), board) << "the next launch goes on from the save written after the disk had room";
}

}  // namespace
}  // namespace mg
