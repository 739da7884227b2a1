/*
 * Serves the game from records in memory, with no server to confirm a change. `TakeOver` swaps
 * this client in and logs it in, which loads the player; `GoOnline` and `HandOver` swap it out
 * again. In between, an operation typically changes the shared player record, raises the events
 * that redraw buttons or energy bars, and ends in `Finish`, which calls back and then saves.
 * Purchases priced in coins share `PayCoins`. Parameters left unnamed are ignored.
 */
#include "online/backend/PlayfabManagerOffline.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/GameLinks.h"
#include "core/startup/InitializationController.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "data/records/RecordBounds.h"
#include "engine/assets/Assets.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Template.h"
#include "online/backend/BackendCall.h"
#include "online/backend/LocalSave.h"
#include "progression/tutorial/TutorialTaskManager.h"

namespace Quorvex {
namespace {

// Time stamps and `GetServerTime` both come from this one clock, so that elapsed times are
// measured against the same source.
DateTime Now() {
    return Engine::Service<Base::Clock>().Now();
}

// Energy is changed through here so that the bars follow. It applies no limit; callers pass a
// value that is already bounded.
void SetEnergy(PlayerData& player, int energy) {
    player.Energy = energy;
    GameLinks::Get().UpdateEnergyBars.Raise();
}

} // namespace

PlayfabManagerOffline& PlayfabManagerOffline::Build(Engine::Object& object) {
    auto& client = object.Add<PlayfabManagerOffline>();
    client.BuildOverlays();
    return client;
}

void PlayfabManagerOffline::TakeOver() {
    if (Instance) {
        // After a logout, the account that was left is not this player.
        if (!Instance->MyPlayFabID.empty()) {
            // The old account's data must go before the new client loads its player at the end.
            // The tutorial is then read again from local data. A client that never got a PlayFab
            // id has no account to forget.
            ForgetAccount();
            TutorialTaskManager::Instance->LoadDataLocal();
        }
        // Destroyed at once, and before the template is instantiated, so that two clients never
        // serve together.
        Instance->GetObject().DestroyNow();
    }
    const std::string& id = GameDataManager::Instance->OfflineManagerPrefab;
    // `Login` is virtual, so the call through the base type reaches the offline version, which
    // loads or creates the player.
    Engine::Assets::Get().LoadNow<Engine::Template<PlayfabManager>>(id)->Instantiate().Login();
}

// Does nothing to a client that is already online, so it can be called repeatedly. There must be a
// live client, as `Instance` is dereferenced either way; `TakeOver` can start without one.
PlayfabManager& PlayfabManagerOffline::GoOnline() {
    if (IsServing()) {
        Instance->GetObject().DestroyNow();
        CreateOnline();
    }
    return *Instance;
}

Engine::Task<> PlayfabManagerOffline::HandOver() {
    // Both callbacks hold a copy of the completion, because the login may finish long after this
    // method has returned.
    const Engine::Completion<> ended;
    PlayfabManager& online = GoOnline();
    // Set before the login starts, so that it is in place when the login succeeds. It is false
    // once a local save has been loaded, which keeps the same files from being imported twice.
    online.LocalSaveFlag = !PrefsManager::GetLocalSaveLoaded();
    // Success and failure both end the task, so its end doesn't tell whether the player is now
    // online.
    online.LoginWithDeviceID(ended, [ended](const Protocol::BackendError*) { ended(); }, {}, true);
    return ended.GetTask();
}

void PlayfabManagerOffline::Login(Action, ErrorCallback) {
    // There is no server to reach, so the backend's step in the startup checklist is finished
    // straight away.
    InitializationController::Instance->SetStatus(LoadingCheckEnum::PlayFab, LoadingChecklistState::Finished);
    GetPlayerData();
}

void PlayfabManagerOffline::GetPlayerData(const Action& OnSuccess, const Action& OnNewPlayer, const Action&) {
    // Exactly one of the two is chosen: `OnSuccess` for a player found in the files, `OnNewPlayer`
    // for one just created.
    Notify(LocalSave::LoadOrCreatePlayer() ? OnSuccess : OnNewPlayer);
}

// The callback comes first so that whatever it changes in the records is part of the same save. A
// refused purchase is saved as well.
Engine::Task<> PlayfabManagerOffline::Finish(const Action& callback) {
    Notify(callback);
    return PersistentData::Instance->SavePlayerData();
}

// Moves only the money. What was bought has to be entered by the caller, and if `onSuccess` does
// so, the payment and the goods are saved together. A price equal to the balance is accepted: 100
// coins less 100 leaves 0.
Engine::Task<> PlayfabManagerOffline::PayCoins(int price, const Action& onSuccess, const Action& onFail) {
    if (Player().Coins < price) {
        return Finish(onFail);
    }
    Player().SetCoins(Player().Coins - price);
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::SetPlayerData(std::shared_ptr<AllPlayerData> records, Action, Action) {
    LocalSave::WritePlayer(*records);
    co_return;
}

Engine::Task<> PlayfabManagerOffline::SaveTutorial(std::string jsonData) {
    LocalSave::WriteTutorial(jsonData);
    co_return;
}

Engine::Task<> PlayfabManagerOffline::ConfigureAllTimers(Action onSuccess, bool) {
    Base::Log::Info("OFFLINE MANAGER!");
    Notify(onSuccess);
    co_return;
}

Engine::Task<> PlayfabManagerOffline::GetServerTime(std::function<void(DateTime)> onSuccess, Action) {
    Notify(onSuccess, Now());
    co_return;
}

Engine::Task<> PlayfabManagerOffline::SetRewardedVideoAvailability(bool available, Action onFinish) {
    Player().RewardedVideoAvailable = available;
    // The elapsed time starts again only when the video becomes available, while the time stamp is
    // renewed in both cases.
    if (available) {
        PersistentData::Instance->CurrentRewardedVideoElapsedTime = 0;
    }
    Player().RewardedVideoTime = Now();
    GameLinks::Get().EnableRewardedVideoButtons.Raise(available);
    return Finish(onFinish);
}

Engine::Task<> PlayfabManagerOffline::SetDailyBonusAvailability(bool available, Action onFinish) {
    Player().DailyBonusAvailable = available;
    Player().DailyBonusTime = Now();
    if (available) {
        PersistentData::Instance->CurrentDailyBonusElapsedTime = 0;
    }
    GameLinks::Get().EnableDailyBonusButtons.Raise(available);
    return Finish(onFinish);
}

Engine::Task<> PlayfabManagerOffline::SetDailyTaskTimer(Action onSuccess, Action) {
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::AddEnergy(int energy, float maxEnergy, bool updateTime, Action onFinish, bool) {
    // The sum is bounded before the maximum is applied, so a large amount can't overflow. With 95
    // energy, 10 more and a maximum of 100, the result is min(105, 100) = 100.
    SetEnergy(Player(), std::min(AddBounded(Player().Energy, energy), static_cast<int>(maxEnergy)));
    if (updateTime) {
        Player().EnergyStartTime = Now();
    }
    return Finish(onFinish);
}

Engine::Task<> PlayfabManagerOffline::RefillEnergy(int price, int, Action onSuccess, Action onFailed) {
    if (Player().Crystals < price) {
        return Finish(onFailed);
    }
    Player().SetCrystals(Player().Crystals - price);
    // Sets the maximum and doesn't add to what is there, so the price buys the same full bar
    // however much energy was left.
    SetEnergy(Player(), Player().MaxEnergy);
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::SpendEnergy(int price, Action onSuccess, Action) {
    SetEnergy(Player(), AddBounded(Player().Energy, -price));
    if (Player().Energy == Player().MaxEnergy) {
        PersistentData::Instance->CurrentEnergyElapsedTime = 0;
        Player().EnergyStartTime = Now();
    }
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::UpdateEnergyTime(DateTime time) {
    // Changes the record in memory only; the new time reaches the files with the next save.
    Player().EnergyStartTime = time;
    co_return;
}

Engine::Task<> PlayfabManagerOffline::SetEnergyRewardedVideo(int count, bool timeUpdate) {
    Player().EnergyRewardedVideoCount = count;
    if (timeUpdate) {
        Player().EnergyRewardedVideoTime = Now();
    }
    return Finish();
}

Engine::Task<> PlayfabManagerOffline::WatchEnergyRewardedVideo(int energy, int, Action onSuccess, Action) {
    // Capped by the player's own `MaxEnergy`, whereas `AddEnergy` uses the maximum that its caller
    // passes.
    SetEnergy(Player(), std::min(AddBounded(Player().Energy, energy), Player().MaxEnergy));
    --Player().EnergyRewardedVideoCount;
    Player().EnergyRewardedVideoTime = Now();
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::AddRewards(std::shared_ptr<AllRewardsData> allRewardsData, bool, Action onSuccess,
                                                 Action) {
    PlayerData& player = Player();
    player.SetCoins(AddBounded(player.Coins, allRewardsData->Coins));
    player.SetCrystals(AddBounded(player.Crystals, allRewardsData->Crystals));
    player.SetExperience(AddBounded(player.Experience, allRewardsData->Experience));
    // `MaxEnergy` is not applied here, so a reward can lift energy above it.
    SetEnergy(player, AddBounded(player.Energy, allRewardsData->Energy));
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::GetCurrencies(Action, Action) {
    // The balances are already in the player's record, so there is nothing to fetch.
    co_return;
}

Engine::Task<> PlayfabManagerOffline::BuyCoins(int id, Action onSuccess, Action onFail) {
    const auto& packs = Tables().ShopItemsCoins;
    // The id is compared with the pack's tier, not with its position in the table.
    const auto pack = std::ranges::find(packs, id, &ShopItemData::Tier);
    const auto crystals = static_cast<float>(Player().Crystals);
    // The test for a missing pack must come first, as `pack` can't be dereferenced then. This
    // refusal has changed nothing and, unlike the one in `PayCoins`, doesn't save.
    if (pack == packs.end() || pack->MoneyPrice > crystals) {
        Notify(onFail);
        co_return;
    }
    // `MoneyPrice` is charged in crystals and may have a fraction, which the cast cuts off: 50
    // crystals less 19.5 gives 30.5, stored as 30.
    Player().SetCrystals(static_cast<int>(crystals - pack->MoneyPrice));
    Player().SetCoins(AddBounded(Player().Coins, pack->Value));
    co_await Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::UpdateQuests(std::shared_ptr<PlayerQuestData>, Action onSuccess, Action) {
    // The quest argument is not read; the records are saved as they stand after the callback.
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::IncreaseProgress(int progress, Action onSuccess, Action) {
    // The caller may count the battle in its callback, as it must with the online client.
    Notify(onSuccess);
    // Progress never goes down: repeating level 5 at progress 7 leaves 7.
    Player().ProgressLevel = std::max(Player().ProgressLevel, progress);
    return Finish();
}

Engine::Task<> PlayfabManagerOffline::SetCountryCode(int, std::optional<std::string>) {
    co_return;
}

Engine::Task<> PlayfabManagerOffline::UpdatePlayerStatistics(std::string statName, int statValue) {
    Records().SetStat(statName, statValue);
    return Finish();
}

Engine::Task<> PlayfabManagerOffline::GetOtherPlayers(Action onSuccess, Action) {
    Notify(onSuccess);
    co_return;
}

Engine::Task<> PlayfabManagerOffline::SellShip(std::shared_ptr<const ShipData> shipData, Action onSuccess,
                                               Action onFail) {
    // The price comes from the hull's table entry and not from the caller. The sale is refused
    // when the template is unknown or the player has no ship with that id.
    const TemplateShipStatsData* hull = Tables().FindTemplateStats(shipData->TemplateID);
    if (hull == nullptr || !Records().PlayerDataPublic->FindShip(shipData->PlayerShipID)) {
        return Finish(onFail);
    }
    Player().SetCoins(AddBounded(Player().Coins, hull->CoinPrice));
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::BuyShip(int price, CurrencyType, std::shared_ptr<const PlayerShipData>, int,
                                              Action onSuccess, Action onFail) {
    return PayCoins(price, onSuccess, onFail);
}

Engine::Task<> PlayfabManagerOffline::BuyResearch(int price, int, Action onSuccess, Action onFail) {
    return PayCoins(price, onSuccess, onFail);
}

Engine::Task<> PlayfabManagerOffline::BuyShipUpgrade(std::shared_ptr<const PlayerShipData>, int, Action,
                                                     Action onFail) {
    Notify(onFail);
    co_return;
}

Engine::Task<> PlayfabManagerOffline::AddShip(std::shared_ptr<const PlayerShipData>, Action onSuccess, Action) {
    // The ship is not read from the argument, so it must be in the records already or be put there
    // by `onSuccess`; this call only saves.
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::AddFleet(std::shared_ptr<const FleetConfigurationData>, Action onSuccess,
                                               Action) {
    return Finish(onSuccess);
}

Engine::Task<> PlayfabManagerOffline::BuyShipSlot(int price, Action onSuccess, Action onFail) {
    return PayCoins(price, onSuccess, onFail);
}

Engine::Task<> PlayfabManagerOffline::AutoEquip(int price, Action onSuccess, Action onFail) {
    return PayCoins(price, onSuccess, onFail);
}

} // namespace Quorvex
