/*
 * Changes the player's balances, experience, journeys and leaderboard position while the game
 * runs, and raises events for what has to follow a change. The balance setters store first and
 * then raise, so listeners read the new value. SetExperience climbs one level at a time through
 * LeaveLevel and ends with a single AnnounceLevel. The leaderboard position is cached in the
 * records and asked for again once it is too old.
 */
#include "base/Clock.h"
#include "core/GameLinks.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "data/records/AllPlayerData.h"
#include "data/records/DataHolder.h"
#include "engine/scene/PerRun.h"

// The operations of the player's records that need the running game, which the server does not link.
namespace Quorvex {
namespace {

constexpr TimeSpan LeaderboardPositionLifetime = TimeSpan::FromMinutes(2);

DateTime Now() {
    return Engine::Service<Base::Clock>().Now();
}

/// Opens what the next level brings.
void LeaveLevel(int level) {
    GameLinks& links = GameLinks::Get();
    // `level` is the one being left, so 1 stands for reaching 2. Level 1 returns before the
    // highlight; level 2 raises its tutorial tasks and the highlight.
    if (level == 1) {
        links.CompleteTutorialTask.Raise("LevelUp_lvl2");
        links.StartTutorialTask.Raise("ResearchMenu");
        return;
    }
    if (level == 2) {
        links.CompleteTutorialTask.Raise("LevelUp_lvl3");
        links.StartTutorialTask.Raise("MapMenu");
    }
    links.ActivateHighlight.Raise("ResearchTab");
}

void AnnounceLevel(const AllPlayerData& player) {
    GameLinks& links = GameLinks::Get();
    links.RefreshPlayerLevels.Raise();
    // When the screen does not open, the flag is stored on the device instead.
    if (!links.OpenLevelUpScreen()) {
        PrefsManager::SetLevelUpFlag(true);
    }
    links.UpdatePlayerStatistics.Raise(StatisticsClass::Level, player.PlayerDataPublic->Level);
    links.CreateOrReplacePlayerData_MongoDB.Raise(player.PlayerDataPublic->PlayfabID, player.GetPlayerPublicDataJson());
}

} // namespace

void PlayerData::SetCoins(int value) {
    Coins = value;
    GameLinks::Get().RefreshCurrencies.Raise();
}

void PlayerData::SetCrystals(int value) {
    Crystals = value;
    GameLinks::Get().RefreshCurrencies.Raise();
}

void PlayerData::SetEnergy(int energy) {
    Energy = energy;
    GameLinks::Get().UpdateEnergyBars.Raise();
}

void PlayerData::SetMaxEnergy(int energy) {
    MaxEnergy = energy;
    GameLinks::Get().UpdateEnergyBars.Raise();
}

// Having exactly the price is enough: 500 coins pay for 500 and leave 0. On false no balance has
// changed.
bool PlayerData::TrySpendCurrency(CurrencyType currency, int value) {
    if (currency == CurrencyType::Coins && Coins >= value) {
        SetCoins(Coins - value);
        return true;
    }
    if (currency == CurrencyType::Gems && Crystals >= value) {
        SetCrystals(Crystals - value);
        return true;
    }
    return false;
}

void PlayerData::SetExperience(int exp) {
    Experience = exp;
    const AllPlayerData& player = *PersistentData::Instance->AllPlayerData;
    const auto& thresholds = PersistentData::Instance->DataHolder.LevelExperience;
    int level = player.PlayerDataPublic->Level;
    // The current level picks the row that has to be reached to leave it. With 100 in row 1, 250
    // in row 2 and three rows in all, 300 experience takes level 1 to 3, where the loop ends for
    // want of a row.
    while (level < std::ssize(thresholds) && Experience >= ClampedRow(thresholds, level).Experience) {
        LeaveLevel(level);
        level = std::max(level, 0) + 1;
        GameLinks::Get().LogLevelUp.Raise(level, Experience);
    }
    if (level != player.PlayerDataPublic->Level) {
        player.PlayerDataPublic->Level = level;
        AnnounceLevel(player);
    }
}

Engine::Task<> PlayerData::UpdateTimers() {
    static constexpr const char* OverlayID = "UpdateTimers";
    // Raised at the call itself; the callback below takes the overlay down under the same ID.
    GameLinks::Get().ActivateServerLoadingFullScreen.Raise(OverlayID);
    return GameLinks::Get().ConfigureAllTimers(
        [] { GameLinks::Get().DeactivateServerLoadingFullScreen.Raise(OverlayID); });
}

std::string PlayerData::GetPlayerPublicDataJson() const {
    return PersistentData::Instance->AllPlayerData->GetPlayerPublicDataJson();
}

void AllPlayerData::UpdateJourney(const std::string& journeyName, bool mainRewardPickedUp) {
    auto journey = std::ranges::find(JourneySaveDatas, journeyName, &JourneySaveData::JourneyName);
    if (journey == JourneySaveDatas.end()) {
        // An insertion may move the list in memory, so the iterator it returns replaces the old
        // one.
        journey = JourneySaveDatas.insert(journey, {journeyName});
    }
    journey->MainRewardPickedUp = mainRewardPickedUp;
    ++journey->ElementsCompleted;
    GameLinks::Get().LogJourneyMissions.Raise(journey->JourneyName, journey->ElementsCompleted);
    GameLinks::Get().UpdateJourney.Raise();
}

void AllPlayerData::GetLeaderboardPosition(std::function<void(int)> onComplete) {
    if (!onComplete) {
        onComplete = [](int) {};
    }
    // 0 means that no position is known. Answers are stored one higher than they arrive, so an
    // answer of 0 is cached as 1.
    if (LeaderboardPosition != 0 && Now() - LeaderboardPositionTimeCheck <= LeaderboardPositionLifetime) {
        onComplete(LeaderboardPosition);
        return;
    }
    // The answer may outlive these records; it then goes only to the caller.
    GameLinks::Get().GetOwnLeaderboardPosition.Raise([self = weak_from_this(), onComplete](int position) {
        if (const auto player = self.lock()) {
            player->LeaderboardPosition = position + 1;
            player->LeaderboardPositionTimeCheck = Now();
        }
        onComplete(position + 1);
    });
}

} // namespace Quorvex
