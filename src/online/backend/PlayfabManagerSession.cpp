// What follows a successful login: loading the player, the daily streak and the first save.

#include "online/backend/BackendCall.h"

#include "base/Base64.h"
#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "core/startup/InitializationController.h"
#include "data/PersistentData.h"
#include "data/records/RecordBounds.h"
#include "engine/scene/PerRun.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/LocalSave.h"
#include "progression/quests/QuestManager.h"
#include "progression/store/purchases/IAPManager.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "protocol/AccountRequests.h"
#include "protocol/DataRequests.h"
#include "protocol/FileRequests.h"
#include "protocol/SocialRequests.h"

namespace Quorvex {

using namespace Protocol;

namespace {

namespace Key = UserDataKey;

// Takes a login from the backend's answer to a loaded player and, where something changed, to a
// first save. A renewed login of the same account keeps its records and refreshes only session and
// balances; any other login loads or creates the records, repairs them, counts the day and catches
// up the timers. The steps share the player's records, ServerLoginTime and
// UpdateDataAfterLoginFlag, which gathers reasons to save until SaveAfterLogin reads it. The
// tables are read before the records, because starting crystals and daily rewards come from them.
constexpr std::size_t GuidBytes = 16;

/// Empty for a key that is absent.
std::string ValueOf(const PlayfabManager::UserData& userData, const char* key) {
    const auto entry = userData.find(key);
    return entry == userData.end() ? std::string() : entry->second;
}

/// Nothing for a key that is absent, or whose value is no number.
std::optional<int> ReadNumber(const PlayfabManager::UserData& userData, const char* key) {
    const std::optional<int> number = Base::Text::ParseInt(ValueOf(userData, key));
    // An absent key is normal, for instance on a new account, so only a value that is there but
    // unreadable is logged.
    if (!number && userData.contains(key)) {
        Base::Log::Error("The stored {} is no number", key);
    }
    return number;
}

/// Empty for a key that is absent, or whose value is no such list.
template <class Entry>
std::vector<Entry> ReadList(const PlayfabManager::UserData& userData, const char* key) {
    const std::string json = ValueOf(userData, key);
    if (json.empty()) {
        return {};
    }
    const auto list = Base::FromJsonText<std::vector<Entry>>(json);
    if (!list) {
        Base::Log::Error("The stored {} cannot be read: {}", key, list.Message());
    }
    // A damaged list is replaced by an empty one and does not stop the login.
    return list.ValueOr({});
}

/// The backend pays season prizes at a login. True when the balances were not the ones known here.
bool TakeStoredBalances(PlayerData& player, const PlayfabManager::UserData& userData) {
    const auto stored = Base::FromJsonText<PlayerData>(ValueOf(userData, Key::PlayerData));
    // A record that cannot be read counts as no change. With 100 coins and 5 crystals here and 100
    // and 25 stored, both balances are taken and the result is true.
    if (!stored || (stored->Coins == player.Coins && stored->Crystals == player.Crystals)) {
        return false;
    }
    // Only the two balances are copied; the rest of the stored record may be older than what the
    // game holds.
    player.SetCoins(stored->Coins);
    player.SetCrystals(stored->Crystals);
    return true;
}

void FinishItem(LoadingCheckEnum item) {
    InitializationController::Instance->SetStatus(item, LoadingChecklistState::Finished);
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

Engine::Task<> PlayfabManager::OnGeneralLoginSuccess(LoginResult result) {
    DeactivateServerLoading();
    // All three conditions matter: without loaded data, or with another account, there are no
    // records worth keeping and the full load below must run.
    if (_renewal && DataLoaded && result.PlayFabId == MyPlayFabID) {
        co_return co_await ResumeSession(std::move(result));
    }
    EndRenewal(false);

    const UserData& userData = result.InfoResultPayload.UserData;
    // One record without the other counts as none, and the player is then set up from the local
    // save.
    const bool hasRecords = userData.contains(Key::PlayerData) && userData.contains(Key::PlayerDataPublic);
    const bool imports = !hasRecords && LocalSave::HasPlayer();
    // Compares with the previous account, so it has to run before TakeSession overwrites
    // MyPlayFabID. If a local save is about to be imported into an account without records,
    // nothing is cleared.
    if (!MyPlayFabID.empty() && MyPlayFabID != result.PlayFabId && !imports) {
        ForgetAccount();
    }
    // Stays false until the records are in place, so a login that stops halfway cannot be resumed
    // as if it had loaded.
    DataLoaded = false;
    TakeSession(result);
    ConfigureLinkedAccounts(result);
    ConfigureTitleData(result);
    IAPManager::Instance->InitializePurchasing();

    // Without a stored version this is 0, which SaveAfterLogin compares with the version in the
    // tables.
    PersistentData::Instance->ScriptVersion = ReadNumber(userData, Key::GameVersion).value_or(0);
    if (!hasRecords) {
        GetAndSaveLocalData();
    } else if (!GetPlayerDataOnSuccessAndDataNotNull(userData)) {
        // Records that exist but cannot be loaded end the login here, before any step that would
        // save over them.
        co_return;
    }
    // A new player has no version key either, and gets the starting ships and fleet through this
    // same step.
    if (!userData.contains(Key::GameVersion)) {
        ConvertFromOlderVersion();
    }
    Records().Statistics = result.InfoResultPayload.PlayerStatistics;
    Records().RewardedVideoPromoCount =
        ReadNumber(userData, Key::RewardedVideoPromo).value_or(Tables().FullEnergyRewardedVideoInitialPromo);
    SynchroniseProfile(result);
    // Not awaited: the login goes on, and the metadata is filled in whenever the answer comes.
    GetPlayerFiles(MyPlayFabID,
                   [](const GetPlayerFilesResult& files) { Records().PlayerFilesMetadata = files.Metadata; });
    CountLoginDay(result.LastLoginTime);
    // Passing true makes the timers use the login time instead of asking the backend for it.
    co_await ConfigureAllTimersLocal(true);
    // Comes last because the repair, the login day and the timers can each set the flag it reads.
    co_await SaveAfterLogin();
}

void PlayfabManager::TakeSession(const LoginResult& result) {
    MyPlayFabID = result.PlayFabId;
    EntityID = result.EntityToken.Entity.Id;
    SessionTicket = result.SessionTicket;
    // Must be set before the push registration below, which gives up when not logged in.
    LoggedIn = true;
    _accountDeleted = false;
    RegisterForPushNotification();
    FinishItem(LoadingCheckEnum::PlayFab);
    ServerLoginTime.reset();
    // The login time is worked out backwards from the token's expiry: if TicketHours is 24 and the
    // token expires on the 2nd at 12:00, the login was on the 1st at 12:00. Without an expiry it
    // stays empty, and neither the login day nor the timers at login are counted.
    if (const auto& expiry = result.EntityToken.TokenExpiration) {
        ServerLoginTime = *expiry - Base::TimeSpan::FromHours(TicketHours);
    }
}

// Apart from the balances the records stay as they are: they may hold the very change that the refused request was to
// store.
Engine::Task<> PlayfabManager::ResumeSession(LoginResult result) {
    TakeSession(result);
    FinishItem(LoadingCheckEnum::PlayerLoading);
    const bool balancesChanged = TakeStoredBalances(Player(), result.InfoResultPayload.UserData);
    // Follows the taking of the stored balances, since the calls that were waiting bring newer
    // ones in their answers.
    EndRenewal(true);

    // The day's reward is paid behind the calls that were waiting, whose answers would overwrite the balances.
    BackendCall call(*this, "ResumeSession", Overlay::None);
    // CountLoginDay stands first in the alternative so that it runs even when the balances have
    // changed; the other way round, the day's reward would be skipped then.
    if (co_await call.Turn() && (CountLoginDay(result.LastLoginTime) || balancesChanged)) {
        const UpdateUserDataRequest request{.Data = {{Key::PlayerData, Player().GetPlayerDataJson()}}};
        co_await call.Send(request);
    }
}

// Battle results, pictures, opponents and the other fields here are kept outside the records, so
// replacing the records does not clear them. A new field that belongs to one account needs its own
// line.
void PlayfabManager::ForgetAccount() {
    PersistentData& data = *PersistentData::Instance;
    Records() = AllPlayerData();
    data.BattleResults.clear();
    data.FirstPurchaseMade = false;
    data.OpenDailyLoginPanel = false;
    data.CountryCode.clear();
    data.CountryFlag = data.DefaultFlag;
    data.ProfilePicture.reset();
    data.ProfilePictureSprite.reset();
    data.PossibleOpponents.clear();
    data.ArenaOpponentsID.clear();
    QuestManager::LoadSavedQuests();
    TutorialTaskManager::Instance->ResetTasks();
}

void PlayfabManager::ConfigureTitleData(const LoginResult& result) {
    auto tables = DataHolder::FromTitleData(ValueOf(result.InfoResultPayload.TitleData, GameDataID.c_str()));
    if (!tables) {
        Base::Log::Error("The title data \"{}\" is missing or cannot be read, so the game keeps its tables: {}",
                         GameDataID, tables.Message());
        return;
    }
    // Replaced as a whole and only after a successful read, so tables are never half new.
    PersistentData::Instance->DataHolder = *std::move(tables);
}

Engine::Task<> PlayfabManager::RegisterForPushNotification() {
    const std::string token = FirebaseManager::Instance->PushToken;
    // Both a login and a token are needed; if either is missing the function just logs which one.
    if (!LoggedIn || token.empty()) {
        // Logs only whether a token exists, not its text.
        Base::Log::Info("PlayFab: Login={}, Token={}", TrueOrFalse(LoggedIn), TrueOrFalse(!token.empty()));
        co_return;
    }
    Base::Log::Info("PlayFab: Trying");
    const AndroidDevicePushNotificationRegistrationRequest request{.DeviceToken = token,
                                                                   .SendPushNotificationConfirmation = true,
                                                                   .ConfirmationMessage =
                                                                       "Push notifications registered successfully"};
    BackendCall call(*this);
    if (co_await call.Send(request)) {
        Base::Log::Info("PlayFab: Push Registration Successful");
    }
}

// The player's records alone decide the result. Unreadable battle results or challenge requests
// only become empty lists.
bool PlayfabManager::GetPlayerDataOnSuccessAndDataNotNull(const UserData& userData) {
    PersistentData& data = *PersistentData::Instance;
    data.BattleResults = ReadList<BattleResultData>(userData, Key::BattleResultsData);
    if (userData.contains(Key::TutorialData)) {
        TutorialTaskManager::Instance->LoadData(userData.at(Key::TutorialData));
    }
    // The presence of the key is what counts, whatever its value.
    data.FirstPurchaseMade = userData.contains(Key::MadeFirstPurchase);
    Records().ChallengeRequests = ReadList<ChallengeRequestData>(userData, Key::ChallengeData);
    DataLoaded = data.LoadPlayer(ValueOf(userData, Key::PlayerData), ValueOf(userData, Key::PlayerDataPublic),
                                 ValueOf(userData, Key::PlayerQuests), ValueOf(userData, Key::JourneyData));
    return DataLoaded;
}

// Serves an imported local save as well as a brand-new player, and sets the flag so that
// SaveAfterLogin stores the result under the account.
void PlayfabManager::GetAndSaveLocalData() {
    // Comes first, because the lines below write into the records it provides.
    LocalSave::LoadOrCreatePlayer();
    Records().PlayerDataPublic->PlayfabID = MyPlayFabID;
    Player().EnergyStartTime = ServerLoginTime.value_or(Engine::Service<Base::Clock>().Now());
    // Replaces the crystals of an imported save too; its coins are not touched here.
    Player().SetCrystals(Tables().InitialCrystals);
    UpdatePlayerStatistics(StatisticsClass::Level, Records().PlayerDataPublic->Level);
    UpdateDataAfterLoginFlag = true;
    DataLoaded = true;
}

void PlayfabManager::SynchroniseProfile(const LoginResult& result) {
    const PlayerDataPublic& player = *Records().PlayerDataPublic;
    const std::optional<PlayerProfile>& profile = result.InfoResultPayload.PlayerProfile;
    // Only gaps are filled: an avatar or a name the profile already has is not overwritten. A
    // missing profile leads to sending the name but not the avatar.
    if (profile && !profile->AvatarUrl && !player.AvatarID.empty()) {
        UpdateAvatarUrl(player.AvatarID);
    }
    if ((!profile || profile->DisplayName.empty()) && !player.PlayerName.empty()) {
        UpdatePlayerName_CreateNewIfUsed(player.PlayerName);
    }
}

bool PlayfabManager::CountLoginDay(std::optional<DateTime> lastLoginTime) {
    if (!ServerLoginTime) {
        return false;
    }
    // A first login counts as one after a gap.
    const double days = lastLoginTime ? (ServerLoginTime->Date() - lastLoginTime->Date()).TotalDays() : 2;
    // A further login on the same date pays nothing and leaves the streak alone.
    if (days <= 0) {
        return false;
    }
    PlayerData& player = Player();
    const auto& rewardDays = Tables().DailyLoginRewards;
    const int nextDay = player.ConsecutiveLoginDays + 1;
    // The streak is an index from zero into the reward rows. With seven rows, 5 becomes 6, and 6
    // starts again at 0, as does any gap of more than one day.
    player.ConsecutiveLoginDays = days > 1 || nextDay >= std::ssize(rewardDays) ? 0 : nextDay;

    const AllRewardsData reward = BundleRewards(ClampedRow(rewardDays, player.ConsecutiveLoginDays).Rewards);
    // Of the bundled reward only crystals and coins are credited here.
    player.SetCrystals(AddBounded(player.Crystals, reward.Crystals));
    player.SetCoins(AddBounded(player.Coins, reward.Coins));
    UpdateDataAfterLoginFlag = true;
    PersistentData::Instance->OpenDailyLoginPanel = true;
    return true;
}

Engine::Task<> PlayfabManager::SaveAfterLogin() {
    // The object may be gone after an await, so self is checked before members are used again.
    const Engine::Ref self(this);
    // True also when there was no stored version, as that was read as 0, provided the tables hold
    // a higher one.
    const bool converted = PersistentData::Instance->ScriptVersion < Tables().GameVersion;
    if (!UpdateDataAfterLoginFlag && !converted) {
        co_return;
    }
    bool saved = false;
    co_await SetPlayerData(PersistentData::Instance->AllPlayerData, [&saved] { saved = true; });
    // The version is written only after the player's data has been saved. If that fails, the
    // account keeps its old version, and one without a version goes through the repair again at
    // the next login.
    if (!self || !saved) {
        co_return;
    }
    co_await PersistentData::Instance->SetFlag(Records().PlayerDataPublic->CountryCode);
    if (self && converted) {
        const UpdateUserDataRequest request{.Data = {{Key::GameVersion, std::to_string(Tables().GameVersion)}}};
        BackendCall call(*this);
        co_await call.Send(request);
    }
}

Engine::Task<> PlayfabManager::UpdateAvatarUrl(std::string avatarUrl) {
    BackendCall call(*this, "UpdatePlayerName", Overlay::None);
    co_await call.Send(UpdateAvatarUrlRequest{.ImageUrl = avatarUrl});
}

Engine::Task<> PlayfabManager::UpdatePlayerName_CreateNewIfUsed(std::string name, Action onSuccess) {
    BackendCall call(*this, "UpdatePlayerName_CreateNewIfUsed", Overlay::None);
    // The empty handler keeps a failed lookup quiet: finding nobody under the name is the good
    // case, and the name is then sent unchanged.
    const auto owner = co_await call.Send(GetAccountInfoRequest{.TitleDisplayName = name}, [](const BackendError&) {});
    // The name already belongs to this account, so there is nothing to send.
    if (owner && owner->AccountInfo.PlayFabId == MyPlayFabID) {
        Notify(onSuccess);
        co_return;
    }
    if (owner) {
        // Sixteen random bytes make 24 characters of Base64. The wanted name stands in front, so
        // cutting to the maximum length takes from the random end first.
        const std::string longName = name + " " + Base::Base64::Encode(Base::Crypto::RandomBytes(GuidBytes));
        name = Base::Utf8::Prefix(longName, MaxDisplayNameLength);
    }
    if (co_await call.Send(UpdateUserTitleDisplayNameRequest{.DisplayName = name})) {
        Notify(onSuccess);
    }
}

// Unlike the function above it never alters the name; a refused one is passed to
// OnDisplayNameError.
Engine::Task<> PlayfabManager::UpdatePlayerName(std::string name, Action onSuccess) {
    BackendCall call(*this, "UpdatePlayerName", Overlay::None);
    if (co_await call.Send(UpdateUserTitleDisplayNameRequest{.DisplayName = name}, OnDisplayNameError)) {
        Notify(onSuccess);
    }
}

} // namespace Quorvex
