#include <map>

#include "board/game_play_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "core/data/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/host/data_folder.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "tests/support/game_test.h"
#include "ui/hud/ui_controller.h"

namespace mg {
namespace {

// Words that shrink to fit read as an afterthought beside those around them: in every language a label's type
// stays near the size that it has in English.
class TranslatedLabelsTest : public GameTest {
 protected:
  static constexpr float kNearEnglish = 0.85f;

  void SetUp() override {
    folder.Write("data.dat", ReadFile(MARIGOLD_FIXTURES "/saves/level100.dat").value());
    Start();
    RunUntil([] { return SceneController::Instance() && !SceneController::Instance()->isLoading; });
    RunFor(3);
    CloseWhatOpensByItself();
  }
  void TearDown() override { Localization::SetLanguage("en"); }

  void CloseWhatOpensByItself() {
    for (int popup = 0; popup < 5 && CanTap("Close"); ++popup) {
      Tap("Close");
      RunFor(0.6);
    }
  }
  // The label's type in each language, from its first layout there.
  // `refresh` writes the words again, for a label that is written once from the texts.
  void ExpectNearEnglish(Label& label, const std::string& what, const std::function<void()>& refresh = {}) {
    std::map<std::string, float> sizes;
    for (const char* language : {"en", "de", "es"}) {
      Localization::SetLanguage(language);
      if (refresh) refresh();
      RunFor(0.1);
      sizes[language] = label.Layout().fontSize;
    }
    for (const char* language : {"de", "es"}) {
      Localization::SetLanguage(language);
      if (refresh) refresh();
      RunFor(0.1);
      EXPECT_GE(sizes[language], kNearEnglish * sizes["en"])
          << what << " in " << language << ": \"" << label.GetText() << "\" at " << sizes[language] << " of "
          << sizes["en"];
      EXPECT_LE(label.Layout().bounds.max.y, label.node().Size().y + 0.5f) << what << " runs out of its box";
    }
    Localization::SetLanguage("en");
    RunFor(0.1);
  }
  static Label& LabelOf(Node& node) { return *node.Get<Button>()->label; }
};

TEST_F(TranslatedLabelsTest, OnTheHomeScreenTheShopAndTheBoard) {
  ExpectNearEnglish(LabelOf(Find("RemoveAds")), "the home screen's No ads");
  ExpectNearEnglish(LabelOf(Find("Play")), "Play");

  Tap("Shop");
  RunFor(1);
  for (const char* section : {"Gifts", "Daily"})
    ExpectNearEnglish(*Find(section).GetInChildren<Label>(), std::string("the shop's section ") + section);
  Tap("Close");
  RunFor(1);
  CloseWhatOpensByItself();

  Tap("Play");
  RunUntil([] { return GamePlayController::Instance() && !SceneController::Instance()->isLoading; });
  RunFor(2);
  ExpectNearEnglish(LabelOf(Find("Serve")), "an order's Serve");
  // The selected item's words, for each kind of item on the board.
  std::map<int, std::string> kinds;
  for (const ItemPtr& item : Data().GetGameData().IIDOnBoard) {
    if (const ItemDataBase* row = Data().GetItemDataBase(item->ID))
      kinds.try_emplace(row->ItemType, fmt::format("{}_{}", item->Point.X, item->Point.Y));
  }
  ASSERT_GE(kinds.size(), 3u);
  for (const auto& [kind, cell] : kinds) {
    Tap(cell);
    RunFor(0.4);
    InfoDetailController& bar = *UIController::Instance()->InfoDetailController;
    ExpectNearEnglish(*bar.txtInfoDes, fmt::format("the bar's words on {}", cell),
                      [&bar] { bar.ReSetUpData(bar.iid); });
  }
}

}  // namespace
}  // namespace mg
