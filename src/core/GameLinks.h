#pragma once

#include "engine/routines/Task.h"
#include "engine/scene/Event.h"

#include <functional>
#include <string>

namespace Engine {
struct Sprite;
} // namespace Engine

namespace Quorvex {

struct PlayerData;
struct ShipData;

/// What the core needs to know of the backend client.
struct BackendState {
    bool Exists = false;
    /// The client is the one that serves a new player from local files.
    bool Offline = false;
    bool LoggedIn = false;
    std::string MyPlayFabID;
};

/// Every call that `core` and `data` make to the layers above them, which they may not include. Each is named after
/// the operation that answers it, and is connected for the run in app/Connections.cpp. An event that nobody has
/// joined does nothing; a question that nobody has taken over has the answer given here.
struct GameLinks {
    using Action = std::function<void()>;
    using Text = const std::string&;

    static GameLinks& Get();

    // NetworkConnectivityInfoBox
    std::function<void(Action onSuccess)> CheckConnectivity = [](const Action& onSuccess) { onSuccess(); };
    Engine::Event<> OpenConnectivityBox;

    // DebugScreen
    /// Whether it exists. Error reports then show their details.
    std::function<bool()> IsDeveloperMode = [] { return false; };

    // PlayfabManager
    std::function<BackendState()> Backend = [] { return BackendState(); };
    /// Sets `UpdateDataAfterLoginFlag`.
    Engine::Event<> UpdateDataAfterLogin;
    /// With no callbacks.
    Engine::Event<> Login;
    /// Of the run's player, with no callbacks.
    std::function<Engine::Task<>()> SetPlayerData = Done;
    /// `SetCountryCode` with flag id -1 and no code.
    std::function<Engine::Task<>()> DetectCountryCode = Done;
    Engine::Event<> DeletePlayer;
    /// The player's id and the JSON of the public record.
    Engine::Event<Text, Text> CreateOrReplacePlayerData_MongoDB;
    /// The statistic's name and its new value.
    Engine::Event<Text, int> UpdatePlayerStatistics;
    /// The energy to add and the cap; with the time update, without a completion action or an overlay.
    Engine::Event<int, int> AddEnergy;
    Engine::Event<bool> SetRewardedVideoAvailability;
    Engine::Event<bool> SetDailyBonusAvailability;
    /// The overlay's id.
    Engine::Event<Text> ActivateServerLoadingFullScreen;
    Engine::Event<Text> DeactivateServerLoadingFullScreen;
    /// With `startCall` false.
    std::function<Engine::Task<>(Action onSuccess)> ConfigureAllTimers = [](const Action&) { return Done(); };
    /// Stores the run's `JourneySaveDatas`, with no callbacks.
    Engine::Event<> UpdateJourney;
    /// `GetLeaderboardForPlayerPlayfab`. The callback gets the position, from 0, of the first entry that has
    /// `MyPlayFabID`, and does not run without one.
    Engine::Event<const std::function<void(int)>&> GetOwnLeaderboardPosition;

    // FirebaseManager
    /// The new level and the experience.
    Engine::Event<int, int> LogLevelUp;
    /// The journey's name and how many of its elements are completed.
    Engine::Event<Text, int> LogJourneyMissions;

    // CurrencyUI::RefreshAll, EnergyBarUI::UpdateAllBars and PlayerLevelUI::RefreshAll
    Engine::Event<> RefreshCurrencies;
    Engine::Event<> UpdateEnergyBars;
    Engine::Event<> RefreshPlayerLevels;

    // RewardedVideoButton and DailyBonusButton: each active one takes true as `EnableItem`, false as `DisableItem`.
    Engine::Event<bool> EnableRewardedVideoButtons;
    Engine::Event<bool> EnableDailyBonusButtons;

    // LevelUpScreen
    /// False when the scene has none.
    std::function<bool()> OpenLevelUpScreen = [] { return false; };

    // ShipModel
    /// `EnableOutline` on every model of the loaded scenes.
    Engine::Event<bool> EnableOutlines;

    // BotAutomaticConfigurator
    Engine::Event<ShipData&, const PlayerData&> AutoEquip;

    // GameDataManager, through the backend client
    /// The player's id, the avatar's id, and who gets the picture.
    Engine::Event<Text, Text, const std::function<void(std::shared_ptr<const Engine::Sprite>)>&> GetProfilePicture;

    // AvatarUI
    Engine::Event<> RefreshAvatar;

    // QuestManager
    Engine::Event<> LoadSavedQuests;

    // TutorialTaskManager
    std::function<bool(Text id)> IsTutorialTaskComplete = [](Text) { return false; };
    Engine::Event<> CheckSpecialCases;
    Engine::Event<Text> CompleteTutorialTask;
    Engine::Event<Text> StartTutorialTask;

    // HighlightsManager
    Engine::Event<Text> ActivateHighlight;
    Engine::Event<Text> DeactivateHighlight;

private:
    static Engine::Task<> Done();
};

} // namespace Quorvex
