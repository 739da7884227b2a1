#pragma once

#include "online/backend/PlayfabManager.h"

namespace Quorvex {

/// The backend client of a new player who has no account yet. It does the economy's arithmetic itself and keeps the
/// records in `LocalSave`'s files, which the player's first login imports. Its own operations have finished when they
/// return, and use neither the queue nor the overlays.
class PlayfabManagerOffline : public PlayfabManager {
public:
    /// The template `GameAssets::OfflineManagerPrefab`.
    static PlayfabManagerOffline& Build(Engine::Object& object);
    /// Whether `Instance` is the offline client.
    static bool IsServing() { return Instance && Instance->IsOffline(); }
    /// Replaces the live client by an offline one, and loads or creates its player.
    static void TakeOver();
    /// Replaces an offline client by an online one that is not logged in yet, and gives the live client.
    static PlayfabManager& GoOnline();
    /// Goes online, creates a device account and imports the files. The task ends when the login has succeeded or
    /// failed; the connectivity box's retry, or the next start, tries a failed one again.
    static Engine::Task<> HandOver();

    bool IsOffline() const override { return true; }
    /// Calls neither callback.
    void Login(Action onSuccess = {}, ErrorCallback onFailed = {}) override;
    /// Loads the files, or creates a player when there are none. `OnFailed` is never called.
    void GetPlayerData(const Action& OnSuccess = {}, const Action& OnNewPlayer = {}, const Action& OnFailed = {});

    Engine::Task<> SetPlayerData(std::shared_ptr<AllPlayerData> records, Action, Action) override;
    Engine::Task<> SaveTutorial(std::string jsonData) override;

    Engine::Task<> ConfigureAllTimers(Action onSuccess, bool) override;
    Engine::Task<> GetServerTime(std::function<void(DateTime)> onSuccess, Action) override;
    Engine::Task<> SetRewardedVideoAvailability(bool available, Action onFinish) override;
    Engine::Task<> SetDailyBonusAvailability(bool available, Action onFinish) override;
    Engine::Task<> SetDailyTaskTimer(Action onSuccess, Action) override;

    Engine::Task<> AddEnergy(int energy, float maxEnergy, bool updateTime, Action onFinish, bool) override;
    Engine::Task<> RefillEnergy(int price, int, Action onSuccess, Action onFailed) override;
    Engine::Task<> SpendEnergy(int price, Action onSuccess, Action) override;
    Engine::Task<> UpdateEnergyTime(DateTime time) override;
    Engine::Task<> SetEnergyRewardedVideo(int count, bool timeUpdate) override;
    Engine::Task<> WatchEnergyRewardedVideo(int energy, int, Action onSuccess, Action) override;

    using PlayfabManager::AddRewards;
    /// Pays only coins, crystals, experience and energy.
    Engine::Task<> AddRewards(std::shared_ptr<AllRewardsData> allRewardsData, bool, Action onSuccess, Action) override;
    Engine::Task<> GetCurrencies(Action, Action) override;
    Engine::Task<> BuyCoins(int id, Action onSuccess, Action onFail) override;
    Engine::Task<> UpdateQuests(std::shared_ptr<PlayerQuestData>, Action onSuccess, Action) override;
    Engine::Task<> IncreaseProgress(int progress, Action onSuccess, Action) override;

    Engine::Task<> SetCountryCode(int, std::optional<std::string>) override;
    Engine::Task<> UpdatePlayerStatistics(std::string statName, int statValue) override;
    Engine::Task<> GetOtherPlayers(Action onSuccess, Action) override;

    Engine::Task<> SellShip(std::shared_ptr<const ShipData> shipData, Action onSuccess, Action onFail) override;
    /// Always for coins.
    Engine::Task<> BuyShip(int price, CurrencyType, std::shared_ptr<const PlayerShipData>, int, Action onSuccess,
                           Action onFail) override;
    Engine::Task<> BuyResearch(int price, int, Action onSuccess, Action onFail) override;
    /// Always refused.
    Engine::Task<> BuyShipUpgrade(std::shared_ptr<const PlayerShipData>, int, Action, Action onFail) override;
    Engine::Task<> AddShip(std::shared_ptr<const PlayerShipData>, Action onSuccess, Action) override;
    Engine::Task<> AddFleet(std::shared_ptr<const FleetConfigurationData>, Action onSuccess, Action) override;
    Engine::Task<> BuyShipSlot(int price, Action onSuccess, Action onFail) override;
    Engine::Task<> AutoEquip(int price, Action onSuccess, Action onFail) override;

    Engine::Task<> GetPlayerFiles(std::string, FilesCallback, Action) override { co_return; }
    void GetOtherPlayers_MongoDB() override {}
    void CreateOrReplacePlayerData_MongoDB(const std::string&, const std::string&) override {}

private:
    /// Calls back, then saves.
    static Engine::Task<> Finish(const Action& callback = {});
    static Engine::Task<> PayCoins(int price, const Action& onSuccess, const Action& onFail);
};

} // namespace Quorvex
