// The account side of the service: sign-in with a provider's token, the cloud copy of the save, sign-out and
// the deletion of the account.
#include <filesystem>

#include "core/data/data_controller.h"
#include "core/records/game_data.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/data/record.h"
#include "engine/host/prefs.h"
#include "engine/text/localization.h"
#include "services/firebase/firebase_service_controller.h"
#include "services/signin/account_transaction_controller.h"
#include "services/signin/facebook_controller.h"

namespace mg {
namespace {

constexpr char kNoAuth[] = "SignInWithCredentialAsync encountered an error: FirebaseAuth is not found";
constexpr char kNoDatabase[] =
    "SignInWithCredentialAsync encountered an error: FirebaseDatabase is not found";
// Matched anywhere in a file name, so "game.dat" and "game.dat.bak" both count.
constexpr char kSaveFileMark[] = ".dat";

// Calling an empty std::function throws, hence the test. Returning void lets a caller report and
// leave in one step with `return Answer(...)`.
void Answer(const FirebaseServiceController::OnText& callback, const std::string& text) {
  if (callback) callback(text);
}

// A record that is not a whole game never takes the place of the player's.
std::optional<GameData> ReadCloudRecord(const std::string& json) {
  try {
    // Read as a save on disk is, so that a null among its items stands for nothing.
    GameData record = GameDataFromJson(json);
    // Text that parses can still be no game: a record with items on its board but Level 0 is
    // turned down here.
    if (!record.IIDOnBoard.empty() && record.Level > 0) return record;
    log::Warning("The cloud's record holds no game");
  } catch (const JsonError& error) {
    log::Warning("The cloud's record cannot be read: {}", error.what());
  }
  return std::nullopt;
}

// Every file of the data folder that is a save or a record of the game's, by its name.
void RemoveSaveFiles() {
  namespace fs = std::filesystem;
  // With an error code, a missing folder gives an empty loop and a file that cannot be removed is
  // passed over, so the reset in DeleteAccount goes on.
  std::error_code error;
  // The paths are gathered first because removing files while the iterator walks the folder leaves
  // it unspecified what it still visits.
  std::vector<fs::path> doomed;
  for (const auto& entry : fs::recursive_directory_iterator(Host::Current().Data().Path(), error)) {
    if (entry.is_regular_file() &&
        entry.path().filename().string().find(kSaveFileMark) != std::string::npos) {
      doomed.push_back(entry.path());
    }
  }
  for (const fs::path& file : doomed) fs::remove(file, error);
}

}  // namespace

// Signing in does not compare the saves. Until SaveDataToDatabase has done so, a newly used
// account fails IsSignedInAndCompared.
void FirebaseServiceController::SignInWithFBToken(const std::string& token, OnText ok, OnText fail) {
  if (!auth) return Answer(fail, kNoAuth);
  auth->SignInWithCredential(
      {.provider = "facebook.com", .token = token},
      BoundTo(*this, [ok, fail](const CloudAuth::Result& result) {
        // Tested before the error, so a cancelled sign-in gets its own text whatever else the
        // result holds.
        if (result.cancelled) {
          const std::string text = "SignInWithCredentialAsync was canceled.";
          log::Error("{}", text);
          return Answer(fail, text);
        }
        if (!result.error.empty()) {
          const std::string text = "SignInWithCredentialAsync encountered an error: " + result.error;
          log::Error("{}", text);
          return Answer(fail, text);
        }
        log::Info("User signed in successfully: {0} ({1})", result.user.displayName, result.user.id);
        Answer(ok, "Logged in successfully");
      }));
}

void FirebaseServiceController::SaveDataToDatabase(std::function<void(const std::string&, bool)> ok,
                                                   OnText fail) {
  if (!auth) return Answer(fail, kNoAuth);
  if (!database) return Answer(fail, kNoDatabase);
  const auto user = auth->CurrentUser();
  if (!user) return Answer(fail, "Can't connect to database.");
  // The id is captured with the request, so the account later stored as compared is the one whose
  // record was read, even if the current user has changed meanwhile.
  database->Get(user->id, BoundTo(*this, [this, id = user->id, ok, fail](const CloudDatabase::Read& read) {
                  if (!read.error.empty()) return Answer(fail, "Can't connect to database: " + read.error);
                  std::optional<GameData> remote;
                  if (read.value) {
                    remote = ReadCloudRecord(*read.value);
                    // It may be a later version's, or hold what was played elsewhere: neither game
                    // can be said to have done more, so it is neither taken nor replaced.
                    if (!remote) return Answer(fail, Loc("txt_login_cloud_unreadable"));
                  }
                  // This line can replace the local game. With no cloud record AdoptCloudRecord is
                  // not called and the local game goes up; with one, it goes up only if
                  // AdoptCloudRecord kept the local game.
                  const bool upload = !remote || !AdoptCloudRecord(*remote);
                  // Compared: from now on this account's uploads may replace its cloud copy.
                  Prefs::SetString(kComparedAccount, id);
                  Prefs::Save();
                  // Comes after the account is stored, because PostData is meant to upload only
                  // for a compared account.
                  if (upload) PostData();
                  // An unreadable record has already left through `fail`, so an absent value here
                  // means that the cloud held nothing.
                  if (ok) ok("Data has saved", !read.value.has_value());
                }));
}

// Progress is the number of done tasks. With 12 local and 15 remote the cloud's record is adopted;
// with 12 on both sides the local one stays and the caller uploads it.
bool FirebaseServiceController::AdoptCloudRecord(const GameData& remote) {
  const size_t local = Data().GetGameData().DoneTasks.size();
  log::Info("{} {}", remote.DoneTasks.size(), local);
  if (local < remote.DoneTasks.size()) {
    log::Info("Use remote");
    Data().AdoptRecord(remote);
    return true;
  }
  log::Info("Use local");
  return false;
}

bool FirebaseServiceController::IsSignedInAndCompared() const {
  const auto user = auth ? auth->CurrentUser() : std::nullopt;
  return user && Prefs::GetString(kComparedAccount) == user->id;
}

void FirebaseServiceController::KeepRestoredSignIn() {
  // An account that was compared on an earlier launch passes here and stays signed in.
  if (!auth || !auth->CurrentUser() || IsSignedInAndCompared()) return;
  log::Info("The restored sign-in is of an account whose cloud copy was never compared; signing out");
  // Ends the session without SignOutAuth, so the stored name of the compared account is kept.
  auth->SignOut();
}

// Does nothing, without a log line, while the player is not logged in, so it can be called after
// any change.
void FirebaseServiceController::PostData() {
  const auto accounts = AccountTransactionController::Instance();
  if (!accounts || !accounts->IsLoggedIn()) return;
  if (!auth) return log::Warning("{}", kNoAuth);
  if (!database) return log::Warning("{}", kNoDatabase);
  // The whole record is written under the user's id, the same key that SaveDataToDatabase reads
  // and DeleteAccount removes.
  if (const auto user = auth->CurrentUser()) database->Set(user->id, GameDataToJson(Data().SettleRecord()));
}

void FirebaseServiceController::SignOutAuth() {
  if (auth) auth->SignOut();
  ForgetComparedAccount();
}

void FirebaseServiceController::ForgetComparedAccount() {
  Prefs::DeleteKey(kComparedAccount);
  Prefs::Save();
}

void FirebaseServiceController::DeleteAccount(OnText fail) {
  const auto user = auth ? auth->CurrentUser() : std::nullopt;
  if (!user || !database) {
    log::Warning("can't delete data: nobody is signed in");
    return Answer(fail, "Nobody is signed in.");
  }
  // The cloud goes first: the local wipe is in the success branch of the answer, so a failed
  // removal leaves the local game as it was.
  database->Remove(user->id, BoundTo(*this, [fail](const std::string& error) {
                     if (!error.empty()) {
                       log::Error("can't delete data {}", error);
                       return Answer(fail, error);
                     }
                     Data().ResetData();
                     // This also drops the compared account and the marks of reported task starts.
                     Prefs::DeleteAll();
                     Prefs::Save();
                     RemoveSaveFiles();
                     if (auto facebook = FacebookController::Instance(); facebook && facebook->IsLoggedIn()) {
                       facebook->LogOutFacebook();
                     }
                     // Written after DeleteAll, which would have removed it.
                     Prefs::SetInt("LoginApple", 0);
                     Prefs::Save();
                     // Loads once the save files are gone, so the old game is not read back from
                     // them, and before the scene change that shows the new one.
                     Data().LoadData(false);
                     log::Info("ReloadAfterDeleteAcc");
                     SceneController::Instance()->ForceLoadScene(scene::kReset, true, false);
                   }));
}

}  // namespace mg
