// Signing in, the cloud copy of the save, and the account popups, as a player reaches them from the settings.
#include <filesystem>

#include "core/data/data_controller.h"
#include "core/records/game_data.h"
#include "core/scenes/scene_controller.h"
#include "engine/data/record.h"
#include "engine/host/prefs.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/signin/account_transaction_controller.h"
#include "tests/support/game_test.h"
#include "tests/support/temp_folder.h"

namespace mg {
namespace {

using testing::HasSubstr;

class SignInJourney : public GameTest {
 protected:
  SignInJourney() { UseCloud(); }

  // Every game of the test shares one cloud.
  void UseCloud(const std::string& extra = "") {
    options.settingsJson = fmt::format(R"({{"sandbox": {{"cloudFolder": "{}"{}}}}})", cloud.Path(),
                                       extra.empty() ? "" : ", " + extra);
  }

  void OpenHome() {
    Start();
    PassOpeningStory();
    WaitFor("Play");
  }
  void InSettings(std::string_view button) {
    WaitFor("Settings");
    Tap("Settings");
    WaitFor(std::string("SettingsPanel/") + std::string(button));
    Tap(std::string("SettingsPanel/") + std::string(button));
    RunFor(0.5);
  }
  void SignIn() {
    InSettings("SaveProgress");
    WaitFor("LoginPanel/LoginFacebook");
    Tap("LoginPanel/LoginFacebook");
    RunFor(0.5);
  }
  void WaitForHome() {
    RunUntil([] {
      const auto scenes = SceneController::Instance();
      return scenes && scenes->currentScene == scene::kDecoration && !scenes->isLoading;
    });
    PassOpeningStory();
    WaitFor("Play");
  }
  std::optional<GameData> CloudRecord() const {
    const auto text = ReadFile(cloud.Path() + "/test-baker.json");
    return text ? std::optional(FromJson<GameData>(*text)) : std::nullopt;
  }
  bool SignedIn() { return AccountTransactionController::Instance()->IsLoggedIn(); }

  TempFolder cloud;
};

TEST_F(SignInJourney, ANewAccountKeepsTheSaveInTheCloudAndPaysItsWelcomeOnce) {
  OpenHome();
  EXPECT_FALSE(SignedIn());
  SignIn();
  WaitFor("LoginPanel/Claim");
  EXPECT_TRUE(SignedIn()) << "and says so truthfully";
  ASSERT_TRUE(CloudRecord()) << "the local game was uploaded";
  const int gems = Data().Gem();
  Tap("LoginPanel/Claim");
  Tap(Find("LoginPanel/Claim"));  // a second tap in the same moment pays nothing more
  RunFor(0.2);
  EXPECT_EQ(Data().Gem(), gems + 30);
  WaitForHome();
  InSettings("Close");
  EXPECT_FALSE(CanTap("SettingsPanel/SaveProgress"));
}

TEST_F(SignInJourney, TheNextLaunchKeepsTheSignInUntilThePlayerLogsOut) {
  OpenHome();
  SignIn();
  WaitFor("LoginPanel/Claim");
  Tap("LoginPanel/Claim");
  WaitForHome();
  Restart();
  WaitForHome();
  RunFor(2);
  EXPECT_TRUE(SignedIn()) << "the provider remembers the player, so the cloud does too";
  Data().SetLevel(4);
  Data().SaveData(true);
  RunFor(16);  // the clock passes the upload on
  EXPECT_EQ(CloudRecord()->Level, 4);

  InSettings("LogOut");
  WaitFor("LogOutPanel/Confirm");
  Tap("LogOutPanel/Confirm");
  WaitForHome();
  EXPECT_FALSE(SignedIn());
  Restart();
  WaitForHome();
  RunFor(2);
  EXPECT_FALSE(SignedIn()) << "and a log-out is remembered as well";
  EXPECT_EQ(Data().Level(), 4) << "the game stays the player's";
}

// An earlier Apple sign-in is taken up again at launch: with its stored tokens while the platform still knows
// the player, and through a fresh login when it does not.
TEST_F(SignInJourney, AnEarlierAppleSignInIsRestoredAtLaunch) {
  struct Case {
    const char* name;
    const char* storedUser;
    const char* apple;  // how the platform's sign-in behaves
    bool signedIn;
  };
  for (const Case& c :
       {Case{"known", "apple-test-baker", "ok", true}, Case{"unknown", "someone-else", "ok", true},
        Case{"unsupported", "apple-test-baker", "unsupported", false},
        Case{"failing", "apple-test-baker", "fail", false}}) {
    SCOPED_TRACE(c.name);
    const TempFolder player;
    options.dataFolder = player.Path();
    UseCloud(fmt::format(R"("apple": "{}")", c.apple));
    OpenHome();
    Prefs::SetInt("LoginApple", 1);
    Prefs::SetString("AppleUserId", c.storedUser);
    Prefs::SetString("AppleUserIdKeyToken", "apple-id-earlier");
    Prefs::SetString("AppleUserIdKeyauthorizationCode", "apple-code-earlier");
    Prefs::Save();
    Data().AddGem(7);
    Data().SaveData();
    const int gems = Data().Gem();
    Restart();
    WaitForHome();
    RunFor(2);
    EXPECT_EQ(SignedIn(), c.signedIn);
    EXPECT_FALSE(IsShown("LoginPanel"));
    EXPECT_EQ(Data().Gem(), gems) << "the game is the one saved";
    if (c.signedIn) EXPECT_EQ(Prefs::GetString("AppleUserId"), "apple-test-baker");
    Stop();
  }
}

TEST_F(SignInJourney, ASaveMadeInOneFolderArrivesInAnotherThroughSignIn) {
  OpenHome();
  SignIn();
  WaitFor("LoginPanel/Claim");
  Tap("LoginPanel/Claim");
  WaitForHome();
  Data().GetGameData().DoneTasks = {"0_1_1", "0_2_1"};
  Data().SetLevel(3);
  Data().SaveData(true);
  Away(20);  // the clock passes the upload on
  RunFor(2);
  ASSERT_EQ(CloudRecord()->Level, 3);
  Stop();

  const TempFolder other;
  options.dataFolder = other.Path();
  OpenHome();
  EXPECT_EQ(Data().Level(), 1);
  SignIn();
  WaitFor("LoginPanel/Continue");
  EXPECT_EQ(Data().Level(), 3) << "the cloud's game has done more";
  Tap("LoginPanel/Continue");
  WaitForHome();
  Restart();
  WaitForHome();
  EXPECT_EQ(Data().Level(), 3) << "and the next launch takes it as the player's own";
  Stop();  // before its folder goes
}

TEST_F(SignInJourney, ACloudRecordThatIsNoGameNeverReplacesThePlayersOwn) {
  for (const char* record : {"{\"Level\": 7", R"({"Level": 7, "DoneTasks": ["a", "b", "c"]})"}) {
    SCOPED_TRACE(record);
    const TempFolder player;
    options.dataFolder = player.Path();
    cloud.Write("test-baker.json", record);
    OpenHome();
    SignIn();
    WaitFor("LoginPanel/Continue");
    EXPECT_EQ(Data().Level(), 1);
    EXPECT_EQ(CloudRecord()->Level, 1) << "the player's own game went up in its place";
    Stop();
  }
}

// A null in the cloud's lists of items stands for nothing, as it does in a save on disk.
TEST_F(SignInJourney, NullItemsInTheCloudsRecordAreLeftOut) {
  OpenHome();
  nlohmann::json record = nlohmann::json::parse(GameDataToJson(Data().GetGameData()));
  Stop();
  record["DoneTasks"] = {"0_1_1", "0_2_1", "0_3_1"};
  for (const char* list : {"IIDOnBoard", "IIDInInventory", "ListItemInQueue"})
    record[list].push_back(nullptr);
  cloud.Write("test-baker.json", record.dump());

  const TempFolder player;
  options.dataFolder = player.Path();
  OpenHome();
  SignIn();
  WaitFor("LoginPanel/Continue");
  const GameData& adopted = Data().GetGameData();
  EXPECT_EQ(adopted.DoneTasks.size(), 3u) << "the cloud's game was taken";
  for (const ItemList* items : {&adopted.IIDOnBoard, &adopted.IIDInInventory, &adopted.ListItemInQueue})
    EXPECT_EQ(std::ranges::count(*items, nullptr), 0);
  Tap("LoginPanel/Continue");
  RunFor(3);
  Stop();  // before its folder goes
}

TEST_F(SignInJourney, AFailedSignInSaysWhyAndChangesNothing) {
  const struct {
    const char* failing;
    std::vector<std::string> errors;  // the cloud's refusal is logged as an error
  } cases[] = {{R"("facebook": "fail")", {}},
               {R"("cloudAuth": "fail")", {"SignInWithCredentialAsync encountered an error: "}}};
  for (const auto& [failing, errors] : cases) {
    SCOPED_TRACE(failing);
    UseCloud(failing);
    OpenHome();
    SignIn();
    WaitFor("LoginPanel/TryAgain");
    EXPECT_THAT(Texts(), testing::Contains(HasSubstr("fail")));
    EXPECT_FALSE(SignedIn());
    EXPECT_FALSE(CloudRecord());
    Tap("LoginPanel/Close");
    RunFor(0.5);
    EXPECT_FALSE(IsShown("LoginPanel"));
    std::vector<std::string> logged = TakeErrors();
    for (std::string& line : logged) line = line.substr(0, line.find(": ") + 2);
    EXPECT_EQ(logged, errors);
    Stop();
  }
}

TEST_F(SignInJourney, DeletingTheAccountStartsAfreshAndKeepsWhatIsNotASave) {
  OpenHome();
  SignIn();
  WaitFor("LoginPanel/Claim");
  Tap("LoginPanel/Claim");
  WaitForHome();
  Prefs::SetInt("music_audio", 0);
  folder.Write("keepsake.txt", "not a save");
  const int gems = Data().Gem();
  InSettings("DeleteAccount");
  WaitFor("DeleteAccountPanel/Confirm");
  Tap("DeleteAccountPanel/Confirm");
  WaitForHome();
  EXPECT_FALSE(CloudRecord());
  EXPECT_FALSE(SignedIn());
  EXPECT_LT(Data().Gem(), gems) << "a new game";
  EXPECT_FALSE(Prefs::HasKey("music_audio"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/keepsake.txt"));
}

TEST_F(SignInJourney, WithNobodySignedInDeletingChangesNothing) {
  OpenHome();
  Data().AddGem(5);
  Data().SaveData();
  const int gems = Data().Gem();
  Tap("Settings");
  WaitFor("SettingsPanel/Close");
  EXPECT_FALSE(CanTap("SettingsPanel/DeleteAccount")) << "it is not offered";
  Tap("SettingsPanel/Close");
  std::string why;
  FirebaseServiceController::Instance()->DeleteAccount([&why](const std::string& text) { why = text; });
  RunFor(1);
  EXPECT_EQ(why, "Nobody is signed in.");
  EXPECT_EQ(Data().Gem(), gems);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/data.dat"));
}

TEST_F(SignInJourney, AGiftCodeWithNoServerIsToldPlainly) {
  OpenHome();
  InSettings("GiftCode");
  WaitFor("GiftCodePanel/Code");
  Tap("GiftCodePanel/Code");
  Type("MARIGOLD");
  RunFor(1.5);
  Tap("GiftCodePanel/Redeem");
  WaitFor("GiftCodePanel/TryAgain");
  EXPECT_THAT(Texts(), testing::Contains(HasSubstr("need a server")));
}

}  // namespace
}  // namespace mg
