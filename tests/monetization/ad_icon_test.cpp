/*
 * Opens a board with the in-house ad's tile switched on, then checks that the tile keeps clear of
 * the neighbouring buttons and that its texts stay near their styled size in three languages.
 */
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "tests/support/board_test.h"

namespace mg {
namespace {

class AdIconOnBoardTest : public BoardTest {
 protected:
  void SetUp() override {
    Put("0_0", "10_1_1");
    save.ListItemInQueue = {NewItem("10_1_1")};  // which shows the queue's button
    OpenBoard();
    // As it shows once a creative has come.
    Find("InHouseIcon").Find("Tile")->SetActive(true);
    RunFor(0.1);
  }
  // The language is set through a static call, and the last round of the loop below would leave it
  // at "es".
  void TearDown() override { Localization::SetLanguage("en"); }
  Node& Tile() { return *Find("InHouseIcon").Find("Tile"); }
};

TEST_F(AdIconOnBoardTest, HasRoomOfItsOwnBesideTheOtherButtons) {
  const Rect tile = Tile().WorldRect();
  EXPECT_TRUE(stage().ActiveScene().WorldRect().Contains(tile));
  for (const char* other : {"Queue", "Tasks", "Missions", "Relax", "Shop", "Coins"})
    EXPECT_FALSE(tile.Overlaps(Find(other).WorldRect())) << other;
  EXPECT_TRUE(CanTap("InHouseIcon/Tile"));
}

TEST_F(AdIconOnBoardTest, ItsWordsKeepTheirSizeInEveryLanguage) {
  for (const char* language : {"en", "de", "es"}) {
    Localization::SetLanguage(language);
    RunFor(0.1);
    Label& tag = *Tile().Find("AdTag")->GetInChildren<Label>();
    Label& caption = *Tile().GetInChildren<Label>();
    // Fitting may shrink a text a little: a tag styled at 20 has to be laid out at 19 or more, a
    // caption styled at 20 at 15 or more.
    EXPECT_GE(tag.Layout().fontSize, tag.style.size * 0.95f) << language << " " << tag.GetText();
    EXPECT_GE(caption.Layout().fontSize, caption.style.size * 0.75f) << language << " " << caption.GetText();
  }
}

}  // namespace
}  // namespace mg
