// Signing in, the cloud copy of the save, and the account popups, as a player reaches them from the settings.
#include <filesystem>

#include "core/data/data_controller.h"
#include "core/records/game_data.h"
#include "core/scenes/scene_controller.h"
#include "engine/data/record.h"
#include "engine/host/prefs.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/signin/account_transaction_controller.h"
#include "services/signin/login_panel_controller.h"
#include "services/signin/sign_in_view.h"
#include "tests/support/game_test.h"
#include "tests/support/temp_folder.h"
#include "ui/hud/top_bar_controller.h"

namespace mg {
namespace {

using testing::HasSubstr;

// The board asks for an upload at every fiftieth of its saves, ten seconds apart.
constexpr double kBoardUploadSeconds = 520;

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
  // The first sign-in of an account whose cloud holds nothing: the welcome gift is claimed, and the game
  // reloads.
  void SignInAsANewAccount() {
    SignIn();
    WaitFor("LoginPanel/Claim");
    Tap("LoginPanel/Claim");
    WaitForHome();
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

// The cloud's copy is read as a save is: one beyond the story's end is no game, however many tasks it has
// done. The comparison fails as for any record this game cannot read: the player's own game stays, the kept
// level with it, and nothing replaces the cloud's copy.
TEST_F(SignInJourney, ACloudCopyBeyondTheStorysEndDoesNotReplaceThePlayersGame) {
  OpenHome();
  Data().SetLevel(4);
  Data().SaveData();
  GameData beyond = Data().GetGameData();
  beyond.Level = 250;
  beyond.DoneTasks = {"0_1_1", "0_2_1", "0_3_1"};
  cloud.Write("test-baker.json", GameDataToJson(beyond));
  SignIn();
  WaitFor("LoginPanel/TryAgain");
  EXPECT_THAT(Texts(), testing::Contains(Loc("txt_login_cloud_unreadable")));
  EXPECT_FALSE(SignedIn());
  Data().SaveData(true);
  RunFor(16);  // the clock would pass an upload on
  EXPECT_EQ(Data().Level(), 4);
  EXPECT_EQ(Prefs::GetInt("CURRENT_PLAYER_LEVEL", 1), 4);
  EXPECT_EQ(ReadFile(cloud.Path() + "/test-baker.json"), GameDataToJson(beyond))
      << "the cloud's record stays";
}

TEST_F(SignInJourney, TheNextLaunchKeepsTheSignInUntilThePlayerLogsOut) {
  OpenHome();
  SignInAsANewAccount();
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

// A sign-in that failed at the cloud left the provider signed in. The next launch signed in to the cloud
// silently, and the board's upload then put the smaller game over the larger one that the account kept.
TEST_F(SignInJourney, AnAccountIsSignedInOnlyOnceItsCloudCopyWasCompared) {
  OpenHome();
  Data().GetGameData().DoneTasks = {"0_1_1", "0_2_1", "0_3_1"};
  Data().SetLevel(6);
  Data().SaveData();
  SignIn();
  WaitFor("LoginPanel/Claim");
  ASSERT_EQ(CloudRecord()->Level, 6);
  Stop();

  const TempFolder other;
  options.dataFolder = other.Path();
  UseCloud(R"("cloudAuth": "fail")");
  OpenHome();
  Data().GetGameData().DoneTasks = {"0_1_1"};
  Data().SetLevel(4);
  Data().AddDoneTutorial("3_1_3");  // the first board's tutorial would hold the player up
  SignIn();
  WaitFor("LoginPanel/TryAgain");
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("The sandbox is set to fail.")));
  Stop();

  UseCloud();
  OpenHome();
  Tap("Play");
  WaitFor("Home");
  RunFor(kBoardUploadSeconds);
  EXPECT_EQ(CloudRecord()->Level, 6) << "the account's own game stays in the cloud";
  EXPECT_FALSE(SignedIn());
  EXPECT_FALSE(FirebaseServiceController::Instance()->auth->CurrentUser())
      << "the launch restores only the sign-in of an account compared before";
  Tap("Home");
  WaitForHome();
  Tap("Settings");
  WaitFor("SettingsPanel/SaveProgress");
  EXPECT_FALSE(IsShown("SettingsPanel/ProgressSaved"));
  Tap("SettingsPanel/SaveProgress");
  WaitFor("LoginPanel/LoginFacebook");
  Tap("LoginPanel/LoginFacebook");
  WaitFor("LoginPanel/Continue");
  EXPECT_TRUE(SignedIn());
  EXPECT_EQ(Data().Level(), 6) << "the comparison took the game with more done tasks";
  Stop();  // before its folder goes
}

// The Apple sign-in is not offered on this platform's panel, so the test runs it as the Apple button would.
// It is taken up again at the next launch only when its cloud copy was compared: with the tokens it kept
// while the platform still knows the player, and through a fresh login when it does not.
TEST_F(SignInJourney, AnAppleSignInIsTakenUpAgainAtLaunchOnceItsCloudCopyWasCompared) {
  struct Case {
    const char* name;
    const char* atSignIn;  // settings of the sandbox during the sign-in
    const char* later;     // and at the next launch
    bool signedIn;
  };
  for (const Case& c : {
           Case{"known", "", "", true},
           Case{"unknown", "", R"("apple.user": "apple-someone-new")", true},
           Case{"unsupported", "", R"("apple": "unsupported")", false},
           Case{"failing", "", R"("apple": "fail")", false},
           Case{"cloud sign-in failed", R"("cloudAuth": "fail")", "", false},
           Case{"cloud copy unread", R"("cloudDatabase": "fail")", "", false},
       }) {
    SCOPED_TRACE(c.name);
    const TempFolder player;
    options.dataFolder = player.Path();
    std::filesystem::remove(cloud.Path() + "/test-baker.json");  // a new account each time
    UseCloud(c.atSignIn);
    OpenHome();
    InSettings("SaveProgress");
    WaitFor("LoginPanel/LoginFacebook");
    Find("LoginPanel").Get<LoginPanelController>()->OnClickLoginApple();
    const bool compared = std::string_view(c.atSignIn).empty();
    WaitFor(compared ? "LoginPanel/Claim" : "LoginPanel/TryAgain");
    Tap(compared ? "LoginPanel/Claim" : "LoginPanel/Close");
    WaitForHome();
    EXPECT_EQ(Prefs::GetInt("LoginApple"), compared ? 1 : 0);
    EXPECT_FALSE(Prefs::HasKey("AppleUserIdKeyToken")) << "a token is no preference";
    if (compared) {
      namespace fs = std::filesystem;
      const fs::perms perms = fs::status(player.Path() + "/sandbox/secure_storage.json").permissions();
      EXPECT_EQ(perms & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    Data().AddGem(7);
    Data().SaveData();
    const int gems = Data().Gem();

    UseCloud(c.later);
    Restart();
    WaitForHome();
    RunFor(2);
    EXPECT_EQ(SignedIn(), c.signedIn);
    EXPECT_FALSE(IsShown("LoginPanel"));
    EXPECT_EQ(Data().Gem(), gems) << "the game is the one saved";
    Stop();
  }
}

// Whether the player goes on or closes the panel, the café on screen is then the one the cloud gave.
TEST_F(SignInJourney, ASaveMadeInOneFolderArrivesInAnotherThroughSignIn) {
  OpenHome();
  SignInAsANewAccount();
  Data().GetGameData().DoneTasks = {"0_1_1", "0_2_1"};
  Data().SetLevel(3);
  Data().SaveData(true);
  Away(20);  // the clock passes the upload on
  RunFor(2);
  ASSERT_EQ(CloudRecord()->Level, 3);
  Stop();

  const std::vector<std::vector<std::string>> presses = {
      {"LoginPanel/Continue"}, {"LoginPanel/Close"}, {"LoginPanel/Continue", "LoginPanel/Close"}};
  for (const std::vector<std::string>& buttons : presses) {
    SCOPED_TRACE(testing::PrintToString(buttons));
    const TempFolder other;
    options.dataFolder = other.Path();
    OpenHome();
    EXPECT_EQ(Data().Level(), 1);
    SignIn();
    WaitFor("LoginPanel/Continue");
    EXPECT_EQ(Data().Level(), 3) << "the cloud's game has done more";
    for (const std::string& button : buttons) Tap(button);
    RunFor(0.2);
    WaitForHome();
    EXPECT_EQ(TopBarController::Instance()->levelText->GetText(), "3") << "the game reloaded";
    Restart();
    WaitForHome();
    EXPECT_EQ(Data().Level(), 3) << "and the next launch takes it as the player's own";
    Stop();  // before its folder goes
  }
}

// The cloud's copy of a game whose clock has stood still for three hours of lines, taken up on a device whose
// clock never has: the unlimited energy it held lasts as long there.
TEST_F(SignInJourney, ARecordFromTheCloudKeepsItsTimersOnAnotherDevice) {
  OpenHome();
  Prefs::SetString("GameClockLag", "10800");
  Restart();
  WaitForHome();
  SignInAsANewAccount();
  Data().GetGameData().DoneTasks = {"0_1_1", "0_2_1"};
  Data().SetLevel(3);
  Data().ActiveInfinityEnergy(7200);
  Data().SaveData(true);
  Away(20);  // the clock passes the upload on
  RunFor(2);
  ASSERT_EQ(CloudRecord()->DoneTasks.size(), 2u);
  Stop();

  const TempFolder other;
  options.dataFolder = other.Path();
  OpenHome();
  SignIn();
  WaitFor("LoginPanel/Continue");
  Tap("LoginPanel/Continue");
  WaitForHome();
  EXPECT_EQ(Data().GetGameData().DoneTasks.size(), 2u) << "the cloud's game has done more";
  EXPECT_TRUE(Data().IsInfinityEnergy);
  EXPECT_GT(Data().GetInfinityEnergyRemain(), 7200 - 60);
  Stop();  // before its folder goes
}

// The game with more done tasks wins; on a tie the player's own goes up.
TEST_F(SignInJourney, TheCloudsGameIsTakenOnlyWhenItHasDoneMore) {
  OpenHome();
  nlohmann::json record = nlohmann::json::parse(GameDataToJson(Data().GetGameData()));
  Stop();
  record["Level"] = 5;
  for (const auto& [cloudTasks, taken] : {std::pair{2, false}, std::pair{3, true}}) {
    SCOPED_TRACE(cloudTasks);
    const std::vector<std::string> done = {"0_1_1", "0_2_1", "0_3_1"};
    record["DoneTasks"] = std::vector(done.begin(), done.begin() + cloudTasks);
    cloud.Write("test-baker.json", record.dump());
    const TempFolder player;
    options.dataFolder = player.Path();
    OpenHome();
    Data().GetGameData().DoneTasks = {"0_1_1", "0_2_1"};
    SignIn();
    WaitFor("LoginPanel/Continue");
    const int level = taken ? 5 : 1;
    EXPECT_EQ(Data().Level(), level);
    EXPECT_EQ(CloudRecord()->Level, level) << "the cloud keeps its game, or takes the player's";
    Stop();
  }
}

// A cloud record that this version cannot read as a game may be a later version's or a damaged one. The
// comparison fails: neither game takes the other's place, and the account does not count as signed in.
TEST_F(SignInJourney, ACloudRecordThatIsNoGameFailsTheComparison) {
  for (const char* record : {"{\"Level\": 7", R"({"Level": 7, "DoneTasks": ["a", "b", "c"]})"}) {
    SCOPED_TRACE(record);
    const TempFolder player;
    options.dataFolder = player.Path();
    cloud.Write("test-baker.json", record);
    OpenHome();
    SignIn();
    WaitFor("LoginPanel/TryAgain");
    EXPECT_THAT(Texts(), testing::Contains(Loc("txt_login_cloud_unreadable")));
    EXPECT_FALSE(SignedIn());
    Data().SaveData(true);
    RunFor(16);  // the clock would pass an upload on
    EXPECT_EQ(ReadFile(cloud.Path() + "/test-baker.json"), record) << "the cloud's record stays";
    EXPECT_EQ(Data().Level(), 1);
    Stop();
  }
}

// The game can put a record in place without comparing it with the cloud's: a new game when the save and
// its backup are both damaged, the backup when only the save is. Uploaded, it would replace the cloud's
// copy, the only one of what was played since; it goes up only once a new sign-in has compared the two.
TEST_F(SignInJourney, ARecordPutInPlaceWithoutAComparisonIsNotUploaded) {
  for (const bool backUpDamaged : {false, true}) {
    SCOPED_TRACE(backUpDamaged ? "both damaged" : "the save damaged");
    const TempFolder player;
    options.dataFolder = player.Path();
    std::filesystem::remove(cloud.Path() + "/test-baker.json");
    OpenHome();
    SignInAsANewAccount();
    Data().GetGameData().DoneTasks = {"0_1_1", "0_2_1"};
    Data().SetLevel(3);
    Data().SaveData();
    Restart();  // the load backs the game up
    WaitForHome();
    Data().GetGameData().DoneTasks.push_back("0_3_1");
    Data().SetLevel(4);
    Data().SaveData(true);
    RunFor(16);
    ASSERT_EQ(CloudRecord()->Level, 4);
    Stop();

    player.Write("data.dat", "rubbish");
    if (backUpDamaged) player.Write("dataBackUp.dat", "rubbish");
    OpenHome();
    ASSERT_EQ(Data().Level(), backUpDamaged ? 1 : 3);
    Data().SaveData(true);
    RunFor(16);
    EXPECT_EQ(CloudRecord()->Level, 4) << "the cloud keeps what was played since the backup";
    EXPECT_FALSE(SignedIn());
    SignIn();
    WaitFor("LoginPanel/Continue");
    EXPECT_EQ(Data().Level(), 4) << "the comparison brings it back";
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
  SignInAsANewAccount();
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

// A deletion that breaks says why, and gives the player the question back.
TEST_F(SignInJourney, AFailedDeletionSaysWhyAndAsksAgain) {
  OpenHome();
  SignInAsANewAccount();
  UseCloud(R"("cloudDatabase": "fail")");
  Restart();
  WaitForHome();
  RunFor(2);
  const int gems = Data().Gem();
  InSettings("DeleteAccount");
  WaitFor("DeleteAccountPanel/Confirm");
  Tap("DeleteAccountPanel/Confirm");
  WaitFor("DeleteAccountPanel/TryAgain");
  EXPECT_THAT(Texts(), testing::Contains("The sandbox is set to fail."));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("can't delete data")));
  EXPECT_EQ(Data().Gem(), gems);
  EXPECT_TRUE(CloudRecord());
  Tap("DeleteAccountPanel/TryAgain");
  WaitFor("DeleteAccountPanel/Confirm");
  Tap("DeleteAccountPanel/Close");
  RunFor(0.5);
  EXPECT_FALSE(IsShown("DeleteAccountPanel"));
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
  RunFor(0.5);
  Instantiate(BuildDeleteAccountPopup, ActiveScene());
  WaitFor("DeleteAccountPanel/Confirm");
  Tap("DeleteAccountPanel/Confirm");
  WaitFor("DeleteAccountPanel/TryAgain");
  EXPECT_THAT(Texts(), testing::Contains("Nobody is signed in."));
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
