/*
 * Tests the furniture states, from the price table through the applying of skins to the save on
 * disk. In a state's list of skins, -1 is locked, 0 is owned and 1 is applied; with nothing
 * applied, the piece wears skin 0. The fixture boots the game with its own table, a fake network
 * that records tracking posts, and a component that records furniture messages. A test then calls
 * the controller and compares the state in memory, the file, the posts and the messages.
 */
#include "meta/decoration/decoration_data_controller.h"

#include "core/bus/message_manager.h"
#include "core/data/save_file.h"
#include "engine/host/prefs.h"
#include "platform/http.h"
#include "services/api/api_controller.h"
#include "tests/support/core_test.h"

namespace mg {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps what the game posts, and answers nothing.
class PostBox : public Http {
 public:
  // The host owns the post box, so the records go to a list of the fixture, which can be read at
  // any time and lasts through a restart.
  std::vector<json>& posted;
  explicit PostBox(std::vector<json>& into) : posted(into) {}
  // The callback is dropped, so a request sent this way is never answered.
  void Send(HttpRequest request, std::function<void(HttpResponse)>) override {
    posted.push_back(json::parse(request.body));
  }
  HttpResponse SendAndWait(HttpRequest, std::stop_token) override { return {}; }
};

// Hears the furniture messages.
class SkinChangeLog : public Component, public IMessageHandle {
 public:
  std::vector<SkinChange> heard;
  void Awake() override { Subscribe(*this, {Msg::OnChangeFurnitureSkin}); }
  void Handle(const Message& message) override { heard.push_back(message.As<SkinChange>()); }
};

class DecorationDataTest : public CoreTest {
 protected:
  // The prices decide how a new state begins: 0, 0, 30, 60 gives 0, 0, -1, -1. The three rows
  // differ in length, and 112 is put first because an unknown id falls back to the first row.
  DecorationDataTest() {
    SetTable("decoration_data", json{{"decorationsCollection",
                                      {{{"id", 112}, {"skinPrices", {0, 0, 30, 60}}},
                                       {{"id", 101}, {"skinPrices", {0, 0, 30}}},
                                       {{"id", 343}, {"skinPrices", {0, 20}}}}}});
    options.settingsJson = R"({"trackingHost": "http://tracking.test"})";
  }
  // Used in place of a plain launch so that the network is replaced before the API controller
  // appears and the log is listening before the data is ready. The frames take no time, and
  // loading may need up to four of them.
  void Start() {
    Boot();
    host->Provide<Http>(std::make_unique<PostBox>(posted));
    Spawn<APIController>();
    log = &Spawn<SkinChangeLog>();
    for (int frame = 0; frame < 4 && !Data().isInitData; ++frame) stage->Step(0);
    ASSERT_TRUE(Data().isInitData);
  }
  static DecorationDataController& Decor() { return *DecorationDataController::Instance(); }
  // The state is read without a null check, so the id must be in the table.
  static std::vector<int> Skins(int id) { return Decor().GetDecorationState(id)->skins; }
  // The furniture states as the save on disk has them.
  GameData OnDisk() { return SaveFile::Decode(host->Data().Read("data.dat").value_or("")); }
  // Keeps the posts whose name starts with "1_", as name and value, so that other events do not
  // disturb the comparison.
  std::vector<std::string> Tracked() {
    std::vector<std::string> lines;
    for (const json& record : posted) {
      const std::string name = record["name"].get<std::string>();
      if (name.starts_with("1_")) lines.push_back(name + " " + record["value"].get<std::string>());
    }
    return lines;
  }

  std::vector<json> posted;
  // Set by Start, and again after a restart, when a new log with an empty list takes over.
  SkinChangeLog* log = nullptr;
};

TEST_F(DecorationDataTest, ANewGameHasAWornStateForEveryRowAndAnOldSaveKeepsItsOwn) {
  Start();
  EXPECT_THAT(Skins(112), ElementsAre(0, 0, -1, -1));
  EXPECT_THAT(Skins(101), ElementsAre(0, 0, -1));
  for (const DecorationState& state : Save().decorationStates) EXPECT_EQ(state.Skin(), 0) << state.id;
  EXPECT_EQ(Decor().GetDecorationData(999).id, 112) << "an unknown id reads the first row";
  EXPECT_EQ(Decor().GetDecorationState(999), nullptr);

  // Skin 1 is applied before the restart, so the entry found afterwards can be told from a freshly
  // made one. The new table gives the row five prices, yet the state keeps three entries.
  Decor().SetDecorationSkin(101, 1, false);
  Quit();
  SetTable("decoration_data", json{{"decorationsCollection",
                                    {{{"id", 112}, {"skinPrices", {0, 0, 30, 60}}},
                                     {{"id", 101}, {"skinPrices", {0, 0, 30, 90, 90}}},
                                     {{"id", 343}, {"skinPrices", {0, 20}}},
                                     {{"id", 344}, {"skinPrices", {0, 5}}}}}});
  Start();
  EXPECT_THAT(Skins(101), ElementsAre(0, 1, -1)) << "a saved state is never resized";
  EXPECT_THAT(Skins(344), ElementsAre(0, -1)) << "a new row gets a state";
  EXPECT_EQ(Save().decorationStates.size(), 4u);
}

// Applying a skin marks it 1 and turns the one applied before into 0, so choosing 2, then 1,
// leaves 0, 1, 0, -1. The third choice repeats skin 2: it is applied and announced again but adds
// no tracking line.
TEST_F(DecorationDataTest, ApplyingTellsTheFurnitureWritesTheSaveAndTracksEachChoiceOnce) {
  Start();
  Decor().SetDecorationSkin(112, 2, false);
  EXPECT_EQ(Decor().GetDecorationState(112)->Skin(), 2);
  EXPECT_THAT(Skins(112), ElementsAre(0, 0, 1, -1)) << "a level's skin is applied even unbought";
  Decor().SetDecorationSkin(112, 1, true);
  EXPECT_THAT(Skins(112), ElementsAre(0, 1, 0, -1));
  Decor().SetDecorationSkin(112, 2, false);
  EXPECT_THAT(Tracked(), ElementsAre("1_112_2 complete", "1_112_1 reselect"));
  EXPECT_EQ(Prefs::GetInt("redecor1122", -1), 2);
  EXPECT_TRUE(Prefs::HasKey("first_decor112"));

  ASSERT_EQ(log->heard.size(), 3u) << "a choice tracked before still tells the furniture";
  EXPECT_EQ(log->heard[1].skin, 1);
  EXPECT_TRUE(log->heard[1].shouldPlayAppear);
  EXPECT_TRUE(log->heard[1].isTaskDecoration);
  EXPECT_FALSE(log->heard[2].isTaskDecoration);
  EXPECT_EQ(OnDisk().decorationStates.at(0).Skin(), 2) << "written at once";

  Decor().SetDecorationSkin(555, 1, false);
  EXPECT_EQ(log->heard.size(), 3u) << "an unknown piece changes nothing";
}

// Skin 2 was applied and skin 3 owned, and both cost gold, so both fall back to -1. The free ones
// stay at 0, and no message goes out for the known piece or the unknown one.
TEST_F(DecorationDataTest, UnlockingClearsTheAppliedSkinAndLocksPricedOnes) {
  Start();
  Decor().GetDecorationState(112)->skins = {0, 0, 1, 0};
  Decor().UnlockDecoration(112);
  EXPECT_THAT(Skins(112), ElementsAre(0, 0, -1, -1));
  EXPECT_EQ(Decor().GetDecorationState(112)->Skin(), 0);
  Decor().UnlockDecoration(999);
  EXPECT_THAT(log->heard, IsEmpty());
}

TEST_F(DecorationDataTest, TheLevelUpsRenovationReachesTheSaveWithTheLevelAndItsRewards) {
  Start();
  Decor().GetDecorationState(112)->skins = {0, 0, 1, 0};
  Data().SetLevel(2);
  Data().AddGold(500);
  // The level and the gold are changed first and nothing here saves them, so finding them on disk
  // shows that the renovation's own write carries them. The bought skins are locked again before
  // skin 1 is applied, hence 0, 1, -1, -1.
  EXPECT_EQ(Decor().RenovateForLevel({.Level = 1, .FunitureID = "1_112_1"}), 112) << "four skins: choose one";
  const GameData saved = OnDisk();
  EXPECT_EQ(saved.Level, 2);
  EXPECT_EQ(ToJson(saved.collectibles), ToJson(Save().collectibles));
  EXPECT_EQ(saved.decorationStates.at(0).skins, (std::vector<int>{0, 1, -1, -1}));
  EXPECT_EQ(Decor().RenovateForLevel({.Level = 2, .FunitureID = "3_343_1"}), 0)
      << "two skins: nothing to choose";
  EXPECT_EQ(Decor().RenovateForLevel({.Level = 3, .FunitureID = "3"}), 0);
}

TEST_F(DecorationDataTest, FurnitureReferencesNameAPieceAndMaybeASkin) {
  struct Case {
    std::string text;
    int furniture, skin;
  };
  // The second part is the piece and the third the skin. A missing piece reads as 0 and a missing
  // skin as -1; when the piece is no number, the skin after it is dropped too.
  for (const Case& c : std::vector<Case>{
           {"1_112_1", 112, 1}, {"3_343", 343, -1}, {"1", 0, -1}, {"", 0, -1}, {"1_x_2", 0, -1}}) {
    const FurnitureReference reference = ParseFurnitureReference(c.text);
    EXPECT_EQ(reference.furnitureId, c.furniture) << c.text;
    EXPECT_EQ(reference.skin, c.skin) << c.text;
  }
}

}  // namespace
}  // namespace mg
