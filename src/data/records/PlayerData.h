#pragma once

#include "base/DateTime.h"
#include "base/JsonFields.h"
#include "data/records/Enums.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class Task;
} // namespace Engine

namespace Quorvex {

/// A berth for one ship.
struct Slot {
    /// The `UniqueID` of the build parked here; empty when free.
    std::string AssignedID;

    void Fields(Base::JsonFields& fields) { fields("AssignedID", AssignedID, Base::NullIfEmpty); }
};

/// A player's private state. Its operations change only this copy; the backend's is changed by its server functions.
struct PlayerData {
    int QualitySettingLevel = 0;
    int TargetFPS = 0;
    int Experience = 0;
    int Energy = 20;
    int MaxEnergy = 20;
    /// The moment from which the energy refill is counted.
    DateTime EnergyStartTime;
    // The starts of the cool-downs.
    DateTime RewardedVideoTime;
    DateTime DailyBonusTime;
    DateTime DailyTasksTime;
    int Coins = 0;
    int Crystals = 0;
    int SkipAds = 0;
    std::vector<Slot> ShipSlots;
    std::vector<int> UnlockedResearchID;
    bool RewardedVideoAvailable = true;
    bool DailyBonusAvailable = true;
    int EnergyRewardedVideoCount = 4;
    DateTime EnergyRewardedVideoTime;
    bool ProgressBoost = false;
    /// The number of progress battles won.
    int ProgressLevel = 0;
    /// Arena battles left.
    int BattleEnergy = 0;
    DateTime BattleEnergyTime;
    int ConsecutiveLoginDays = 0;
    bool DailyLoginTaken = false;

    void SetSkipAds(int skipAds) { SkipAds = skipAds; }
    void SetProgressBoost(bool boost) { ProgressBoost = boost; }
    int GetCurrency(CurrencyType type) const;
    void AddResearch(int researchID) { UnlockedResearchID.push_back(researchID); }
    bool HasResearch(int researchID) const;
    std::string GetPlayerDataJson() const;

    // Only in the running game: these refresh what is on screen, or reach the backend client.
    void SetCoins(int value);
    void SetCrystals(int value);
    void SetEnergy(int energy);
    void SetMaxEnergy(int energy);
    /// False, with nothing changed, when the balance is short.
    bool TrySpendCurrency(CurrencyType currency, int value);
    /// Also raises the running player's level as far as the experience reaches.
    void SetExperience(int exp);
    /// Synchronises the timers with the backend, behind its overlay.
    Engine::Task<void> UpdateTimers();
    /// The running player's public record.
    std::string GetPlayerPublicDataJson() const;

    void Fields(Base::JsonFields& fields);
};

} // namespace Quorvex
