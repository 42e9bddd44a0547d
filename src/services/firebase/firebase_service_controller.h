// The game's way to remote configuration, analytics and attribution. At launch it fetches the configuration
// and then starts the load of the game's data; afterwards it hands out table texts and sends reports.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/accounts.h"
#include "platform/remote_config.h"
#include "services/firebase/table_text.h"

namespace mg {

struct GameData;

class FirebaseServiceController : public Singleton<FirebaseServiceController> {
 public:
  // Most tables then ignore their remote values. From the setting "remoteConfig.testMode".
  bool isTestMode = false;
  bool isFirebaseInited = false;

  // Tables (firebase_service_controller.cpp): the remote value, else the shipped text. See ParseTable.
  TableText GetItemData() const { return Table("Item_Data"); }
  TableText GetTaskData() const { return Table("task_data"); }
  TableText GetDoubleBubbleConfig() const { return Table("Double_Bubble_Config"); }
  TableText GetMilestonesData() const { return Table("Milestones_Data"); }
  TableText GetDiscoveryList() const { return Table("DiscoveryList"); }
  TableText GetDiscoveryRewards() const { return Table("DiscoveryRewards"); }
  TableText GetDailygameTask() const { return Table("DailyTask"); }
  TableText GetFirstBoardData() const { return BoardTable("First_Board_Data"); }
  TableText GetFirstBoardData1() const { return BoardTable("First_Board_Data1"); }
  TableText GetFirstDropsData() const { return Table("First_Drops_Data"); }
  TableText GetLevelData() const { return Table("Level_Data"); }
  TableText GetInfoMaxLevel() const { return Table("Info_Max_Level"); }
  TableText GetItemType8Config() const { return Table("Item_Type_8_Data"); }
  TableText GetShopItemConfig() const { return Table("Shop_Item_Config"); }
  TableText GetPlayerClassifyData() const;

  std::vector<std::string> GetPlayTestIds() const;
  bool IsTestDevice() const;
  // The seconds between interstitials.
  int GetNumberMaxShowAds() const;
  bool GetEnableGiftCodeIOS() const;

  // Analytics events (firebase_reports.cpp). Other events go straight to Service<Analytics>().
  void LogEvent(const std::string& EventName);
  // `name` is "coin", "gem" or "energy".
  void LogEarn(const std::string& name, int amount, const std::string& source);
  void LogSpend(const std::string& name, int amount, const std::string& source);
  // Test devices do not send these three.
  void LogUserGuideByStep(const std::string& txtKey);
  void LogAdsShow(const std::string& adsName);
  void LogAdsView(const std::string& adsName);
  void LogStartDailyMission() { LogEvent("StartDailyMission"); }
  void LogFinishDailyMission() { LogEvent("FinishDailyMission"); }
  void LogSkipStory(const std::string& KeyText);
  // Once for each task.
  void LogEventTaskStart(const std::string& taskID);
  void LogEventTaskEnd(const std::string& taskID);
  void LogErrorDeserializeData(const std::string& data, const std::string& err);
  void LogUsingBackUpData(const std::string& data);
  void LogEventIAPOnTask(const std::string& packID);
  void LogErrorBoard() { LogEvent("NoItemOnBoard"); }
  // Boosters are not counted at present.
  void LogEventBoosterUsed(const std::string& /*boosterID*/) {}
  // The task id's digits as one number: "1_2_13" gives "1213".
  static std::string ConvertTaskID2Number(const std::string& taskID);

  // Attribution events (firebase_reports.cpp).
  // The token of an event, from the setting "attribution.<event>".
  static std::string EventToken(const std::string& event);
  void LogFirstIAPAdjust();
  void LogTutorialComplete();
  void LogLevelComplete();
  void LogEventLevel(const std::string& eventToken);
  void LogEventRetention(const std::string& eventKey, const std::string& day);
  void LogAdsFull5();
  void LogAdsFull10();

  // Accounts and the cloud copy of the save (firebase_accounts.cpp). Null until the service is available.
  CloudAuth* auth = nullptr;
  CloudDatabase* database = nullptr;
  using OnText = std::function<void(const std::string&)>;

  // The preference naming the account whose cloud copy was last compared with the local game. Only that
  // account counts as signed in, so that no upload replaces a cloud copy that was never looked at.
  static constexpr char kComparedAccount[] = "CloudComparedAccount";

  // Either callback may be empty.
  void SignInWithFBToken(const std::string& token, OnText ok, OnText fail);
  // After a sign-in: the cloud's record replaces the local one when it has done more tasks, else the local
  // one is uploaded. `isNew` tells that the cloud held no record. A cloud record that this version cannot
  // read as a game fails the comparison. Once it has ended well the account is the compared one.
  void SaveDataToDatabase(std::function<void(const std::string&, bool isNew)> ok, OnText fail);
  // A cloud user is signed in, and is the compared account.
  bool IsSignedInAndCompared() const;
  // For a sign-in restored at launch, which does not compare: any other account than the compared one is
  // signed out again, and the player is offered the sign-in.
  void KeepRestoredSignIn();
  // Uploads the local record for the signed-in player, once its account is the compared one.
  void PostData();
  // Also forgets the compared account.
  void SignOutAuth();
  // For a record put in place without a comparison: nothing is uploaded until the player signs in again,
  // which compares it with the cloud's.
  static void ForgetComparedAccount();
  // Removes the cloud's record and starts a new game. Nothing changes while nobody is signed in.
  void DeleteAccount(OnText fail = {});

 private:
  void OnRegistration() override;
  // True when the cloud's record took the local one's place.
  bool AdoptCloudRecord(const GameData& remote);
  Routine FetchAndLoad();
  void OnDependenciesChecked(const RemoteConfig::Dependencies& result);
  void OnFetchCompleted(const RemoteConfig::FetchResult& result);
  void OnActivated(DateTime fetchTime);

  TableText Table(const char* name) const;
  TableText BoardTable(const char* name) const;
};

}  // namespace mg
