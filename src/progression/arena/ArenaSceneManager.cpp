/*
 * Fills the arena screen and starts battles from it. OnStart shows what is known locally, then
 * begins a chain in which each reply sends the next request: neighbours, own entry, top entries,
 * server time. The last reply starts the countdown and closes the loading screen. Button_Battle
 * asks for an opponent, and PresentOpponent leaves the battle's setup in PersistentData before it
 * changes the scene.
 */
#include "progression/arena/ArenaSceneManager.h"

#include "battle/flow/BattleSceneManager.h"
#include "battle/flow/ShipCheck.h"
#include "battle/opponents/ArenaFailure.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/ui/ClearChildren.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "online/social/LeaderboardItem.h"
#include "progression/rewards/RewardUI.h"
#include "progression/rewards/effects/UIEffectsController.h"
#include "protocol/SocialRequests.h"

namespace Quorvex {
namespace {

using Protocol::GetLeaderboardResult;

constexpr int FrameRate = 60;

PersistentData& Data() {
    return *PersistentData::Instance;
}

PlayerData& Player() {
    return Data().AllPlayerData->PlayerData;
}

// A server error with energy left, like any other unlisted error, shows no message here. The
// loading screen that Button_Battle opened is closed in every case, or the player would be stuck
// behind it.
void OnNoOpponent(const std::string& error) {
    if (error == ArenaFailure::ServerError && Player().BattleEnergy <= 0) {
        PlayfabManager::ShowMessage("No more battle energy!", "Wait untill tomorrow for the energy to update");
    } else if (error == ArenaFailure::NotEnoughCurrency) {
        PlayfabManager::ShowMessage("Not enough currency.", "You don't have enough currency!");
    }
    LoadingScreen::Instance->Close();
}

} // namespace

void ArenaSceneManager::OnStart() {
    // Time scale and frame rate belong to the engine, not to the scene, so they are set whatever
    // the scene before left.
    Engine::Time::SetScale(1.0f);
    Engine::Time::SetTargetFrameRate(FrameRate);
    InitRewards();

    // Each of the two texts shares a row with its icon.
    ShowBattleEnergy();
    _BattlePriceText->SetText(std::to_string(Data().DataHolder.ArenaBattleCrystalPrice));
    // With energy left the button shows the energy; at zero the crystal price takes its place.
    _BattleEnergyText->GetObject().Parent()->SetActive(Player().BattleEnergy > 0);
    _BattlePriceText->GetObject().Parent()->SetActive(Player().BattleEnergy <= 0);

    // The list lives in PersistentData and OnNeighbours appends to it, so without this the
    // opponents of an earlier visit would remain.
    Data().PossibleOpponents.clear();
    ClearChildren(*_Content);
    PlayfabManager::Instance->GetLeaderboardAroundPlayerPlayfab(
        Engine::Guarded(this, [this](const GetLeaderboardResult& result) { OnNeighbours(result); }));
}

void ArenaSceneManager::InitRewards() {
    const auto& rows = Data().DataHolder.ArenaSeasonRewards;
    // Stops at the shorter of the two: surplus reward rows are not shown, and surplus containers
    // stay empty.
    for (std::size_t row = 0; row < std::min(rows.size(), _SeasonRewardsContainers.size()); ++row) {
        ShowRewards(rows[row].Rewards, *_SeasonRewardsContainers[row]);
    }
}

void ArenaSceneManager::OnNeighbours(const GetLeaderboardResult& result) {
    for (const Protocol::LeaderboardEntry& entry : result.Leaderboard) {
        // The list around the player includes the player, who must not become an opponent.
        if (entry.PlayFabId != PlayfabManager::Instance->MyPlayFabID) {
            Data().PossibleOpponents.push_back(std::make_shared<const Protocol::LeaderboardEntry>(entry));
        }
    }
    PlayfabManager::Instance->GetLeaderboardForPlayerPlayfab(
        Engine::Guarded(this, [this](const GetLeaderboardResult& own) { OnOwnEntry(own); }));
}

void ArenaSceneManager::OnOwnEntry(const GetLeaderboardResult& result) {
    // A player without an entry leaves the row as it was built, and the chain goes on regardless.
    if (!result.Leaderboard.empty()) {
        _PlayerLeaderboard->SetData(result.Leaderboard.front(), result.Leaderboard.front().StatValue);
    }
    PlayfabManager::Instance->GetLeaderboardPlayfab(
        Engine::Guarded(this, [this](const GetLeaderboardResult& top) { OnTopEntries(top); }));
}

void ArenaSceneManager::OnTopEntries(const GetLeaderboardResult& result) {
    for (const Protocol::LeaderboardEntry& entry : result.Leaderboard) {
        _LeaderboardItemPrefab.Instantiate(_Content.Get()).SetData(entry, entry.StatValue);
    }
    _EmptyNote->SetActive(result.Leaderboard.empty());
    if (result.NextReset) {
        _LeaderboardUpdateTime->SetText(
            Localization::Format("LEADERBOARD RESETS AT {0}", result.NextReset->ToDayMonthYear()));
    }
    PlayfabManager::Instance->GetServerTime(Engine::Guarded(this, [this](DateTime time) { OnServerTime(time); }));
}

void ArenaSceneManager::OnServerTime(DateTime time) {
    serverTime = time;
    StartCountdown(serverTime);
    LoadingScreen::Instance->Close();
    // The flag is cleared once the effect has been started, so that one reward is celebrated on
    // one visit.
    if (PrefsManager::GetProgressRewardFlag()) {
        RewardEffect();
        PrefsManager::SetProgressRewardFlag(false);
    }
}

void ArenaSceneManager::RewardEffect() {
    UIEffectsController::Instance->DelayedCoinEffect();
}

void ArenaSceneManager::ShowBattleEnergy() {
    _BattleEnergyText->SetText(fmt::format("{}/{}", Player().BattleEnergy, Data().DataHolder.BattleEnergy));
}

void ArenaSceneManager::StartCountdown(DateTime now) {
    // The time left until the next midnight: 21:29:55 gives 02:30:05, and midnight itself gives a
    // full day.
    startTime = now.Date().AddDays(1) - now;
    StartRoutine(Coroutine_Timer());
}

Engine::Routine ArenaSceneManager::Coroutine_Timer() {
    // Counts down by subtraction after each wait and does not read the clock again. 9005 seconds
    // show as 02:30:05: 9005 / 3600 is 2, 150 % 60 is 30 and 9005 % 60 is 5.
    while (startTime > TimeSpan()) {
        const std::int64_t seconds = startTime.WholeSeconds();
        _UpdateTimerText->SetText(Localization::Format(
            "Update In {0}", fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)));
        startTime = startTime - secondTimeSpan;
        co_await Engine::Seconds(1.0f);
    }
    // The next countdown starts from the player's BattleEnergyTime as it stands after the reset,
    // not from the older serverTime. It runs as a new routine, since this one ends here.
    PlayfabManager::Instance->ResetBattleEnergy(Engine::Guarded(this, [this] {
        ShowBattleEnergy();
        StartCountdown(Player().BattleEnergyTime);
    }));
}

void ArenaSceneManager::Button_Battle() {
    // Checked before the loading screen opens, because nothing on this path would close it.
    if (!CheckOwnShips()) {
        return;
    }
    LoadingScreen::Instance->Show(0.0f, {}, false);
    const auto present = [this](std::shared_ptr<PlayerDataPublic> opponent) { PresentOpponent(std::move(opponent)); };
    // OnNoOpponent touches no member of the scene, so unlike the success callback it goes in
    // without Guarded.
    GameDataManager::Instance->InitializeArenaBattle(Engine::Guarded(this, present), OnNoOpponent, false);
}

void ArenaSceneManager::PresentOpponent(std::shared_ptr<PlayerDataPublic> opponent) {
    PersistentData& data = Data();
    data.EnemyData = std::move(opponent);
    data.GameModeObject = _ArenaModeTemplate;
    data.BattlePlayerData = data.AllPlayerData->PlayerDataPublic;
    data.EnableSkipButton = true;
    data.EnableEnergyCost = false;
    // The rank is -1 for a player who has no entry on the leaderboard.
    data.PlayerLeaderboardRank = _PlayerLeaderboard->Entry ? _PlayerLeaderboard->Entry->Position : -1;
    SceneLoader::LoadScene(SceneNames::OpponentFleetPresentation);
}

} // namespace Quorvex
