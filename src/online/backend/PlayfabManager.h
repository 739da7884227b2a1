#pragma once

#include "base/DateTime.h"
#include "data/records/AllRewardsData.h"
#include "data/records/Enums.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>
#include <optional>

namespace Engine {
class Texture;
}

namespace Platform {
struct FacebookLoginResult;
}

namespace Quorvex {

struct AllPlayerData;
struct ChallengeRequestData;
struct DataHolder;
struct FleetConfigurationData;
struct PlayerData;
struct PlayerDataPublic;
struct PlayerQuestData;
struct PlayerShipData;
struct ShipData;

namespace Protocol {
enum class CloudScriptRevisionOption;
struct BackendError;
struct FriendInfo;
struct GetLeaderboardResult;
struct GetPlayerFilesResult;
struct LeaderboardEntry;
struct LoginResult;
struct ScriptError;
} // namespace Protocol

/// The game's one backend client: `PlayfabManager::Instance->SpendEnergy(2, Engine::Guarded(this, onPaid))`.
///
/// An operation that returns a task waits for its turn in a one-at-a-time queue, reads what it sends only then, applies
/// the answer to the records of `PersistentData`, calls back, and leaves the queue. A failure callback hears only a
/// refusal; a lost connection or a script error is reported to the player and calls nothing. Any callback may be
/// empty, and may outlive its screen: guard it. `BackendCall` shows how an operation is written.
class PlayfabManager : public Engine::Component {
public:
    using Action = std::function<void()>;
    using TextCallback = std::function<void(const std::string&)>;
    /// A login that failed without an answer from the backend passes null.
    using ErrorCallback = std::function<void(const Protocol::BackendError*)>;
    using UserData = std::map<std::string, std::string>;
    using OpponentCallback = std::function<void(std::shared_ptr<PlayerDataPublic>)>;
    using LeaderboardCallback = std::function<void(const Protocol::GetLeaderboardResult&)>;
    using FriendsCallback = std::function<void(const std::vector<Protocol::FriendInfo>&)>;
    using FilesCallback = std::function<void(const Protocol::GetPlayerFilesResult&)>;
    using TexturePtr = std::shared_ptr<const Engine::Texture>;

    /// The live client, online or offline. A second one destroys itself, so destroy the old one first.
    static inline Engine::Ref<PlayfabManager> Instance;

    /// The template `GameAssets::OnlineManagerPrefab`.
    static PlayfabManager& Build(Engine::Object& object);
    /// Instantiates that template, with the revision and the title-data key that `PersistentData` holds.
    static PlayfabManager& CreateOnline();

    /// Whether this is the client that serves a new player from local files.
    virtual bool IsOffline() const { return false; }

    // User data: PlayfabManagerUserData.cpp
    virtual Engine::Task<> SetPlayerData(std::shared_ptr<AllPlayerData> records, Action OnSuccess = {},
                                         Action OnFailed = {});
    virtual Engine::Task<> SaveTutorial(std::string jsonData);
    virtual Engine::Task<> UpdateJourney(Action onSuccess = {}, Action onFailed = {});
    virtual Engine::Task<> ClearResultsOfBattle();
    // These two do not queue.
    virtual void MadeFirstPurchase();
    void SetRewrdedVideoPromoCount(int count);

    // Timers: PlayfabManagerTimers.cpp
    /// The backend brings energy, cool-downs and the daily renewals up to date.
    virtual Engine::Task<> ConfigureAllTimers(Action onSuccess, bool startCall);
    /// The same, worked out here. With `startCall` it goes by `ServerLoginTime`, ends at once and does not save.
    virtual Engine::Task<> ConfigureAllTimersLocal(bool startCall);
    virtual Engine::Task<> GetServerTime(std::function<void(DateTime)> onSuccess, Action onFailed = {});
    virtual Engine::Task<> SetRewardedVideoAvailability(bool available, Action onFinish = {});
    virtual Engine::Task<> SetDailyBonusAvailability(bool available, Action onFinish = {});
    virtual Engine::Task<> SetDailyTaskTimer(Action onSuccess = {}, Action onFail = {});

    // Energy: PlayfabManagerEnergy.cpp
    virtual Engine::Task<> AddEnergy(int energy, float maxEnergy, bool updateTime, Action onFinish = {},
                                     bool activateLoading = true);
    virtual Engine::Task<> RefillEnergy(int price, int energy, Action onSuccess = {}, Action onFailed = {});
    virtual Engine::Task<> SpendEnergy(int price, Action onSuccess = {}, Action onFailed = {});
    virtual Engine::Task<> UpdateEnergyTime(DateTime time);
    virtual Engine::Task<> SetEnergyRewardedVideo(int count, bool timeUpdate);
    virtual Engine::Task<> WatchEnergyRewardedVideo(int energy, int maxVideoCount, Action onSuccess = {},
                                                    Action onFail = {});
    virtual Engine::Task<> MaxEnergyIncrease(int value, Action onSuccess = {}, Action onFail = {});

    // Currencies, rewards and progress: PlayfabManagerRewards.cpp
    /// The progress boost is written into the caller's record.
    virtual Engine::Task<> AddRewards(std::shared_ptr<AllRewardsData> allRewardsData, bool updateTime,
                                      Action onSuccess = {}, Action onFailed = {});
    /// For a caller that does not read the record again: `AddRewards(BundleRewards(list), false)`.
    Engine::Task<> AddRewards(AllRewardsData allRewardsData, bool updateTime, Action onSuccess = {},
                              Action onFailed = {});
    virtual Engine::Task<> GetCurrencies(Action onSuccess = {}, Action onFailed = {});
    /// `id` is the shop item's `Tier`.
    virtual Engine::Task<> BuyCoins(int id, Action onSuccess = {}, Action onFail = {});
    /// The answer replaces the record, unless that has changed since it was sent.
    virtual Engine::Task<> UpdateQuests(std::shared_ptr<PlayerQuestData> questData, Action onSuccess = {},
                                        Action onFail = {});
    virtual Engine::Task<> IncreaseProgress(int progress, Action onSuccess = {}, Action onFail = {});
    virtual Engine::Task<> ProgressBoost(Action onSuccess = {}, Action onFail = {});
    /// Leaves the local `SkipAds` count to the caller.
    virtual Engine::Task<> SkipAdsUse(Action onSuccess = {}, TextCallback onFail = {});

    // Profile: PlayfabManagerProfile.cpp
    /// Without a code the backend answers with the country that it knows.
    virtual Engine::Task<> SetCountryCode(int flagId, std::optional<std::string> code = {});
    virtual Engine::Task<> UpdatePlayerStatistics(std::string statName, int statValue);
    virtual Engine::Task<> GetOtherPlayers(Action onSuccess = {}, Action onFailed = {});
    Engine::Task<> ChangeNickname(std::string name, Action onSuccess = {}, Action onFail = {});

    // Ships: PlayfabManagerShips.cpp. These set only the coins; the caller changes ships, fleets, slots and research.
    virtual Engine::Task<> SellShip(std::shared_ptr<const ShipData> shipData, Action onSuccess = {},
                                    Action onFail = {});
    virtual Engine::Task<> BuyShip(int price, CurrencyType currencyType,
                                   std::shared_ptr<const PlayerShipData> playerShipData, int slotIndex,
                                   Action onSuccess = {}, Action onFail = {});
    virtual Engine::Task<> BuyResearch(int price, int researchID, Action onSuccess = {}, Action onFail = {});
    /// The record is at its new level.
    virtual Engine::Task<> BuyShipUpgrade(std::shared_ptr<const PlayerShipData> playerShipData, int price,
                                          Action onSuccess = {}, Action onFail = {});
    virtual Engine::Task<> AddShip(std::shared_ptr<const PlayerShipData> playerShipData, Action onSuccess = {},
                                   Action onFail = {});
    virtual Engine::Task<> AddFleet(std::shared_ptr<const FleetConfigurationData> fleetData, Action onSuccess = {},
                                    Action onFail = {});
    virtual Engine::Task<> BuyShipSlot(int price, Action onSuccess = {}, Action onFail = {});
    virtual Engine::Task<> AutoEquip(int price, Action onSuccess = {}, Action onFail = {});

    // Arena: PlayfabManagerArena.cpp
    /// Does nothing for an empty id.
    virtual Engine::Task<> GrantArenaScore(std::string playFabId, int value, Action onSuccess = {},
                                           Action onFailed = {});
    // These three call back before they take the price off the local records.
    virtual Engine::Task<> InitializeArenaBattle(std::string playfabID, OpponentCallback onSuccess, Action onFail = {});
    virtual Engine::Task<> InitializeArenaBattleCrystals(std::string playfabID, OpponentCallback onSuccess,
                                                         Action onFail = {});
    virtual Engine::Task<> SkipArenaOpponent(std::string playfabID, OpponentCallback onSuccess, Action onFail = {});
    virtual Engine::Task<> ResetBattleEnergy(Action onSuccess = {}, Action onFail = {});

    // Leaderboards, which do not queue: PlayfabManagerLeaderboards.cpp
    /// The arena's top 100.
    virtual void GetLeaderboardPlayfab(LeaderboardCallback onSuccess);
    /// The player's own arena entry; the list is empty without a score.
    virtual void GetLeaderboardForPlayerPlayfab(LeaderboardCallback onSuccess);
    /// Up to 30 players of similar strength, the player included.
    virtual void GetLeaderboardAroundPlayerPlayfab(LeaderboardCallback onSuccess);
    /// `onFailed` runs when that player has no value of the statistic.
    void GetLeaderboardEntry(std::string playFabId, std::string stat,
                             std::function<void(const Protocol::LeaderboardEntry&)> onSuccess, Action onFailed = {});

    // Friends and challenges: PlayfabManagerFriends.cpp. A refusal runs `onFailed`, and is then shown to the player.
    /// Does not queue, and is never refused.
    Engine::Task<> GetFriendList(FriendsCallback onSuccess, Action onFailed = {});
    Engine::Task<> SendFriendRequest(std::string id, Action onSuccess = {}, Action onFailed = {});
    Engine::Task<> AcceptFriendRequest(std::string id, Action onSuccess = {}, Action onFailed = {});
    /// Declines or cancels a request, or ends a friendship.
    Engine::Task<> DenyFriendRequest(std::string id, Action onSuccess = {}, Action onFailed = {});
    Engine::Task<> SendChallengeRequest(std::string FriendID, ChallengeRequestData data, Action onSuccess = {},
                                        Action onFailed = {});
    // For these two, `data` is the list of the challenges that stay open.
    Engine::Task<> DenyChallengeRequest(std::string FriendID, std::vector<ChallengeRequestData> data,
                                        Action onSuccess = {}, Action onFailed = {});
    Engine::Task<> SendChallengeResponse(std::string FriendID, std::vector<ChallengeRequestData> data,
                                         Action onSuccess = {}, Action onFailed = {});

    // Player files: PlayfabManagerFiles.cpp. Every failure is reported and calls nothing; only the last three queue.
    /// All of the player's own files, or another player's profile picture.
    virtual Engine::Task<> GetPlayerFiles(std::string ID, FilesCallback onSuccess, Action onFailed = {});
    /// A file that is no acceptable picture is reported too.
    Engine::Task<> DownloadProfilePicture(std::string url, std::function<void(TexturePtr)> onSuccess,
                                          Action onFailed = {});
    Engine::Task<> DownloadFile(std::string url, TextCallback onSuccess, Action onFailed = {});
    Engine::Task<> UploadProfilePictureToPlayfab(TexturePtr tex);
    /// An earlier upload of the name that is still pending is cancelled, and this one is given up.
    Engine::Task<> UploadFileToPlayfab(std::string file, std::string fileName, Action onSuccess = {},
                                       Action onFailed = {});
    /// Uploads into the files of another player.
    Engine::Task<> UploadDataFiles(std::string file, std::string playFabId, std::string fileName, Action onSuccess = {},
                                   Action onFail = {});
    /// Publishes the player's `AvatarID`.
    Engine::Task<> UpdateAvatar(Action onSuccess = {}, Action onFailed = {});
    /// `FriendID` is the owner of the files.
    Engine::Task<> DeleteDataFiles(std::string FriendID, std::vector<std::string> fileNames, Action onSuccess = {},
                                   Action onFailed = {});

    // Document database: PlayfabManagerDocuments.cpp. Public profiles are not mirrored there, so these three are empty.
    virtual void GetOtherPlayers_MongoDB() {}
    virtual void CreateOrReplacePlayerData_MongoDB(const std::string& /*playerID*/,
                                                   const std::string& /*playerDataJson*/) {}
    virtual void DeletePlayerData_MongoDB(const std::string& /*playerID*/) {}
    /// Posts a query to the action `type` of the data API. Errors are logged, never shown.
    Engine::Routine Coroutine_MongoDBQuery(std::string type, std::string query, TextCallback onSuccess,
                                           Action onFailed);

    // The ways of logging in, which do not queue: PlayfabManagerLogin.cpp
    /// Logs in the way that the preference "PreferedLogin" names.
    virtual void Login(Action onSuccess = {}, ErrorCallback onFailed = {});
    void LoginWithDeviceID(Action onSuccess, ErrorCallback onFailed, ErrorCallback onFailedError, bool createAccount);
    void LoginWithDeviceIDBadDeviceID(Action onSuccess = {}, ErrorCallback onFailed = {});
    void LoginWithGoogle(Action onSuccess = {}, ErrorCallback onFailed = {});
    /// Does nothing, and calls nothing, except on an iPhone.
    void LoginWithApple(Action onSuccess = {}, ErrorCallback onFailed = {});
    void LoginWithFacebook(Action onSuccess = {}, ErrorCallback onFailed = {});
    /// With the stored address and password. When one is missing, it calls nothing.
    void LoginWithEmail(Action onSuccess = {}, ErrorCallback onFailed = {});
    void LoginWithAppleGameCenter(const Action& /*onSuccess*/ = {}, const ErrorCallback& /*onFailed*/ = {}) {}
    void OnGeneralLoginFailure(const Protocol::BackendError* error);
    /// Sends the last login again if it failed for lack of a connection.
    void RepeatFailedLogin();
    /// Drops a ticket that was refused and logs in again the stored way. True when the same player has a new ticket.
    Engine::Task<bool> RenewSession(std::string refusedTicket);
    void InitializeGooglePlay(const Action& onSuccess);
    void InitializeFacebook(Action onSuccess, TextCallback onFailed = {});
    void OnFacebookInitialized(Action onSuccess, TextCallback onFailed);
    void OnFacebookLoggedIn(const Platform::FacebookLoginResult* result, const Action& onSuccess,
                            const TextCallback& onFailed);
    void GetFacebookProfilePicture(Action onSuccess = {});

    // What follows every login: PlayfabManagerSession.cpp
    /// Has loaded the player when it first waits.
    Engine::Task<> OnGeneralLoginSuccess(Protocol::LoginResult result);
    void ConfigureTitleData(const Protocol::LoginResult& result);
    void ConfigureLinkedAccounts(const Protocol::LoginResult& result);
    Engine::Task<> RegisterForPushNotification();
    /// False for records that cannot be read, which has then been reported.
    bool GetPlayerDataOnSuccessAndDataNotNull(const UserData& userData);
    /// For an account without records: imports the offline player, or creates one.
    void GetAndSaveLocalData();
    /// For an account without a save version: PlayfabManagerRepair.cpp
    void ConvertFromOlderVersion();
    Engine::Task<> UpdateAvatarUrl(std::string avatarUrl);
    /// Sets the display name; one that another player has gets a random ending.
    Engine::Task<> UpdatePlayerName_CreateNewIfUsed(std::string name, Action onSuccess = {});
    Engine::Task<> UpdatePlayerName(std::string name, Action onSuccess = {});

    // Linking, unlinking and deleting, which do not queue: PlayfabManagerAccounts.cpp. Only a success calls back.
    Engine::Task<> LinkAccountWithGoogle(Action onFinish = {});
    Engine::Task<> LinkAccountWithApple(Action onFinish = {});
    Engine::Task<> LinkAccountWithFacebook(Action onFinish = {});
    Engine::Task<> LingAccountWithEmail(std::string email, std::string password, Action onSuccess = {},
                                        Action onFailed = {});
    Engine::Task<> LinkAccountWithDeviceID();
    /// Only claims the overlay: there is no such link.
    void LinkAccountWithAppleGameCenter();
    /// Links the platform's own kind of identity, and makes it the stored way.
    void TryLinkPlatformAccounts();
    Engine::Task<> LogoutGoogle(Action onFinish = {});
    Engine::Task<> LogoutFacebook(Action onFinish = {});
    void LogoutApple(const Action& /*onFinish*/ = {}) {}
    /// Ends the login and erases the stored password. The backend is told once the queued calls are through; if it
    /// cannot be reached, the ticket just expires.
    Engine::Task<> Logout();
    Engine::Task<> DeletePlayer();
    /// Wipes the preferences, the files and the stored password first, whatever the backend then answers.
    Engine::Task<> DeleteMasterPlayer(Action onActionCompleted = {});

    // The overlays that block input. Each shows until its claims are released, or for 5 s after the latest.
    void ActivateServerLoading();
    void DeactivateServerLoading();
    void ActivateServerLoadingFullScreen(std::string id);
    void DeactivateServerLoadingFullScreen(const std::string& id);
    bool IsServerLoadingShown() const { return _ServerLoadingScreen->IsActiveSelf(); }
    bool IsServerLoadingFullScreenShown() const { return _ServerLoadingScreenFullScreen->IsActiveSelf(); }

    // Telling the player: PlayfabManagerErrors.cpp
    static void OnError(const Protocol::BackendError& error);
    static void OnError(const Protocol::ScriptError& error);
    static void OnError(const std::string& error);
    /// A message box, from two localization keys.
    static void ShowMessage(std::string_view titleKey, std::string_view messageKey);
    /// Shows a code such as "AlreadyFriends" as separate words.
    static void FriendSystemError(const std::string& error);
    /// `OnError`, with a box of its own for a display name that is taken.
    static void OnDisplayNameError(const Protocol::BackendError& error);

    // The call queue, which operations use through `BackendCall`.
    void AddAsyncMethod(std::string id) { AsyncMethodsAwait.push_back(std::move(id)); }
    /// Empty when nothing is queued.
    std::string PeekAsyncMethod() const;
    void StartAsyncMethod() { _peekFlag = false; }
    std::string RemoveAsyncMethod();
    /// Enqueues the id, and completes when it heads the queue, when this client is gone, or when the account has been
    /// deleted.
    Engine::Task<> WaitForExecution(std::string id);
    /// From a deletion of the account until the next login nothing is sent, and no answer is reported.
    bool AccountDeleted() const { return _accountDeleted; }
    /// While a deletion waits for its answer, a refused ticket may be its doing.
    bool IsDeletingAccount() const { return _deletions > 0; }
    void SetDeleting(bool deleting) { _deletions += deleting ? 1 : -1; }

    // Diagnostics
    void AddTime(const std::string& id);
    /// -1 for an id that `AddTime` has not seen.
    double CheckSecondsPassed(const std::string& id) const;
    /// The name of the function that calls this.
    static std::string GetCurrentMethodName(const char* caller = __builtin_FUNCTION()) { return caller; }

    bool LoggedIn = false;
    std::string MyPlayFabID;
    std::string EntityID;
    /// Set by the login and sent with every request. Never log it.
    std::string SessionTicket;
    /// The records of the last login have been loaded, imported or created.
    bool DataLoaded = false;
    int Revision = 0;
    Protocol::CloudScriptRevisionOption RevisionOption{};
    std::string GameDataID;
    /// Asks the login for one full save at its end.
    bool UpdateDataAfterLoginFlag = false;
    /// Marks the client of a hand-over whose local records have not been loaded into an account before.
    bool LocalSaveFlag = false;
    std::optional<DateTime> ServerLoginTime;
    /// The head is the call that runs.
    std::deque<std::string> AsyncMethodsAwait;
    std::map<std::string, DateTime> ExecutionTimes;

protected:
    void OnCreate() override;
    /// Every client's template calls this.
    void BuildOverlays();

    /// Clears all that one account must not inherit from another.
    static void ForgetAccount();

    // The running player, as `PersistentData` holds them.
    static AllPlayerData& Records();
    static PlayerData& Player();
    static const DataHolder& Tables();

private:
    static void OnAutoEquipRefused(const std::string& error);
    Engine::Routine Coroutine_ServerLoading();
    Engine::Routine Coroutine_ServerLoadingFullScreen();

    Engine::Ref<Engine::Object> _ServerLoadingScreen;
    Engine::Ref<Engine::Object> _ServerLoadingScreenFullScreen;
    /// The running call has left the queue, and the next has not yet started.
    bool _peekFlag = false;
    Engine::RoutineHandle _serverLoadingCoroutine;
    Engine::RoutineHandle _serverLoadingCoroutineFullScreen;
    // A release after the safety timer takes these below 0.
    int serverLoadingCalls = 0;
    int serverLoadingCallsFullScreen = 0;
    std::vector<std::string> loadingScreensIDs;

    /// Sends a login. A failure is reported before it reaches `onFailed`.
    template <class Request>
    Engine::Task<> SendLogin(Request request, Action onSuccess, ErrorCallback onFailed);
    void OnSignInRefused(const std::string& reason, const ErrorCallback& onFailed);
    void TakeSession(const Protocol::LoginResult& result);
    Engine::Task<> ResumeSession(Protocol::LoginResult result);
    void SynchroniseProfile(const Protocol::LoginResult& result);
    /// True on the first login of a day.
    bool CountLoginDay(std::optional<DateTime> lastLoginTime);
    Engine::Task<> SaveAfterLogin();
    void EndRenewal(bool renewed);
    void DropSession();
    void EndDeletedSession();

    /// Set while `RenewSession` waits for its login.
    std::optional<Engine::Completion<bool>> _renewal;
    Action _repeatLogin;
    bool _accountDeleted = false;
    int _deletions = 0;
};

} // namespace Quorvex
