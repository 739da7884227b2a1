// The energy refill, the cool-downs and the daily renewals, measured against the backend's clock.

#include "online/backend/BackendCall.h"

#include "base/QuietError.h"
#include "core/GameLinks.h"
#include "data/PersistentData.h"
#include "progression/quests/QuestManager.h"
#include "protocol/DataRequests.h"
#include "protocol/EnergyFunctions.h"

#include <cmath>

namespace Quorvex {

using namespace Protocol;

namespace {

// Keeps energy, the rewarded video, the daily bonus and the daily renewals in step with time, by
// two routes. ConfigureAllTimers takes over values worked out by the backend, while
// ConfigureAllTimersLocal works them out from stored time stamps and the login or server time.
// Both routes update the records first and then set the elapsed counters and raise the button
// events. The functions that set an availability store the backend's answer and restart the
// matching counter.
template <std::floating_point Seconds>
int SecondsIntoInterval(Seconds elapsed, int interval) {
    // With an interval of 60, 130 elapsed seconds give 10. An interval of 0 would make fmod return
    // no number, and taking the remainder before the cast keeps a very long absence within an int.
    return interval > 0 ? static_cast<int>(std::fmod(elapsed, static_cast<Seconds>(interval))) : 0;
}

// Call it after the availability flags have been updated, because it raises the button events with
// their present values.
template <std::floating_point Seconds>
void SetCounters(PersistentData& data, Seconds energy, Seconds rewardedVideo, Seconds dailyBonus) {
    data.CurrentEnergyElapsedTime = SecondsIntoInterval(energy, data.DataHolder.EnergyIncreaseTime);
    data.CurrentRewardedVideoElapsedTime = SecondsIntoInterval(rewardedVideo, data.DataHolder.RewardedVideoTime);
    data.CurrentDailyBonusElapsedTime = SecondsIntoInterval(dailyBonus, data.DataHolder.DailyBonusTime);

    // A gift that came due while the game was away has no countdown left to announce it.
    const PlayerData& player = data.AllPlayerData->PlayerData;
    GameLinks::Get().EnableDailyBonusButtons.Raise(player.DailyBonusAvailable);
    GameLinks::Get().EnableRewardedVideoButtons.Raise(player.RewardedVideoAvailable);
}

void ApplyTimers(PersistentData& data, const ConfigureAllTimersResult& timers, PlayerQuestData quests) {
    PlayerData& player = data.AllPlayerData->PlayerData;
    player.SetEnergy(static_cast<int>(timers.energy));
    player.EnergyRewardedVideoCount = timers.energyRewardedVideoCount;
    player.EnergyStartTime = timers.energyStartTime;
    player.EnergyRewardedVideoTime = timers.energyRewardedVideoTime;
    player.DailyBonusAvailable = timers.dailyBonusAvailable;
    player.RewardedVideoAvailable = timers.rewardedVideoAvailable;
    SetCounters(data, timers.energyElapsed, timers.rewardedElapsed, timers.dailyBonusElapsed);
    // Has to come before the daily renewal below, or quests assigned there could be replaced by
    // those from the answer.
    data.AllPlayerData->PlayerQuestData = std::move(quests);
    player.BattleEnergy = timers.battleEnergy;
    player.BattleEnergyTime = timers.battleEnergyTime;
    GameLinks::Get().UpdateEnergyBars.Raise();

    if (timers.dailyTaskUpdate) {
        player.DailyTasksTime = timers.serverTime;
        QuestManager::ClearDailyQuests();
        QuestManager::AssignDailyQuests();
    }
    // The backend does not know the quests that were assigned since the last save.
    QuestManager::RestoreSaveRecords();
}

/// True when a record has changed.
bool CatchUpIntervals(PersistentData& data, DateTime now) {
    PlayerData& player = data.AllPlayerData->PlayerData;
    const DataHolder& tables = data.DataHolder;
    const double energySeconds = (now - player.EnergyStartTime).TotalSeconds();
    const double videoSeconds = (now - player.RewardedVideoTime).TotalSeconds();
    const double bonusSeconds = (now - player.DailyBonusTime).TotalSeconds();
    bool changed = false;

    // Since a stamp that was never set, more points have come than an `int` holds.
    const double gained = std::floor(static_cast<float>(energySeconds) / static_cast<float>(tables.EnergyIncreaseTime));
    if (gained >= 1) {
        // With an interval of 300 seconds, 950 seconds give 3 points, and 18 of at most 20 becomes
        // 20. The limits are applied before the cast, since a double too large for an int must not
        // be converted.
        player.Energy = static_cast<int>(std::max(0.0, std::min<double>(player.Energy + gained, player.MaxEnergy)));
        player.EnergyStartTime = now;
        changed = true;
    }
    // Time only switches the flag on; switching it off goes through SetRewardedVideoAvailability.
    // A video already available changes nothing and so gives no reason to save.
    if (!player.RewardedVideoAvailable && videoSeconds >= tables.RewardedVideoTime) {
        player.RewardedVideoAvailable = true;
        changed = true;
    }
    if (!player.DailyBonusAvailable && bonusSeconds >= tables.DailyBonusTime) {
        player.DailyBonusAvailable = true;
        changed = true;
    }
    SetCounters(data, energySeconds, videoSeconds, bonusSeconds);
    return changed;
}

void RenewDailyQuests(PlayerQuestData& quests) {
    quests.CompletedDailyQuestsData.clear();
    QuestManager::RemoveAllDailyQuests();
    // Old daily quests have to go before new ones are assigned, since the test on IsDaily would
    // remove the new ones as well. Other quests keep their progress.
    std::erase_if(quests.ActiveQuests, [](const QuestSaveData& quest) { return quest.IsDaily; });
    QuestManager::AssignDailyQuests();
}

/// True when a record has changed.
bool RenewForTheDay(PersistentData& data, DateTime today) {
    PlayerData& player = data.AllPlayerData->PlayerData;
    bool changed = false;
    // Expects a date without a time of day. A stamp of the 3rd at 18:00 is renewed on the 4th, but
    // not again on the 3rd, and setting it to today makes a second call that day do nothing. Each
    // of the three stamps is checked by itself, as they can fall behind separately.
    if (player.EnergyRewardedVideoTime < today) {
        player.EnergyRewardedVideoCount = data.DataHolder.RewardedAdEnergyTotalCount;
        player.EnergyRewardedVideoTime = today;
        changed = true;
    }
    if (player.DailyTasksTime < today) {
        player.DailyTasksTime = today;
        RenewDailyQuests(data.AllPlayerData->PlayerQuestData);
        changed = true;
    }
    if (player.BattleEnergyTime < today) {
        player.BattleEnergy = data.DataHolder.BattleEnergy;
        player.BattleEnergyTime = today;
        changed = true;
    }
    return changed;
}

} // namespace

Engine::Task<> PlayfabManager::ConfigureAllTimers(Action onSuccess, bool startCall) {
    for (const std::string& id : AsyncMethodsAwait) {
        Base::Log::QuietError("WAITING FOR: " + id);
    }
    BackendCall call(*this, "ConfigureAllTimers", Overlay::None);
    const auto timers = co_await call.Execute(ConfigureAllTimersArguments{.startCall = startCall});
    if (!timers) {
        co_return;
    }
    // Read before anything is applied: if the quests cannot be read, energy and the other timers
    // stay as they were too.
    if (auto quests = call.Read<PlayerQuestData>(timers->questData)) {
        ApplyTimers(*PersistentData::Instance, *timers, *std::move(quests));
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::ConfigureAllTimersLocal(bool startCall) {
    const Engine::Ref self(this);
    // Holds the login time until the server's answer replaces it, so a failed request leaves that
    // time in use.
    std::optional<DateTime> now = ServerLoginTime;
    if (startCall) {
        // The update count starts afresh at login only, not at later calls.
        Records().PlayerQuestData.UpdateCount = 0;
    } else {
        co_await GetServerTime([&now](DateTime time) { now = time; });
    }
    // Without a time nothing can be measured, so the stamps are left alone.
    if (!self || !now) {
        co_return;
    }
    // The call runs whatever the flag holds, and a reason to save found earlier in the login is
    // kept.
    UpdateDataAfterLoginFlag |= CatchUpIntervals(*PersistentData::Instance, *now);
    UpdateDataAfterLoginFlag |= RenewForTheDay(*PersistentData::Instance, now->Date());
    // During a login the saving is left to SaveAfterLogin, which follows and reads the flag.
    if (!startCall) {
        co_await PersistentData::Instance->SavePlayerData();
    }
}

Engine::Task<> PlayfabManager::GetServerTime(std::function<void(DateTime)> onSuccess, Action) {
    BackendCall call(*this, "GetServerTime", Overlay::Normal);
    if (const auto result = co_await call.Send(GetTimeRequest{})) {
        Notify(onSuccess, result->Time);
    }
}

Engine::Task<> PlayfabManager::SetRewardedVideoAvailability(bool available, Action onFinish) {
    BackendCall call(*this, "SetRewardedVideoAvailability", Overlay::Normal);
    if (const auto result = co_await call.Execute(SetRewardedVideoAvailabilityArguments{.available = available})) {
        // Stores what the backend answered, not what was asked for.
        Player().RewardedVideoAvailable = result->available;
        // The counter restarts together with the time stamp, so the countdown and the next local
        // catch-up measure from the same moment.
        PersistentData::Instance->CurrentRewardedVideoElapsedTime = 0;
        Player().RewardedVideoTime = result->time;
        GameLinks::Get().EnableRewardedVideoButtons.Raise(result->available);
        Notify(onFinish);
    }
}

// Follows the same exchange as the rewarded video, with its own flag, stamp, counter and button
// event.
Engine::Task<> PlayfabManager::SetDailyBonusAvailability(bool available, Action onFinish) {
    BackendCall call(*this, "SetDailyBonusAvailability", Overlay::Normal);
    if (const auto result = co_await call.Execute(SetDailyBonusAvailabilityArguments{.available = available})) {
        Player().DailyBonusAvailable = result->available;
        Player().DailyBonusTime = result->time;
        PersistentData::Instance->CurrentDailyBonusElapsedTime = 0;
        GameLinks::Get().EnableDailyBonusButtons.Raise(result->available);
        Notify(onFinish);
    }
}

// Leaves the local DailyTasksTime alone; that is set by ApplyTimers or RenewForTheDay.
Engine::Task<> PlayfabManager::SetDailyTaskTimer(Action onSuccess, Action) {
    BackendCall call(*this, "SetDailyTaskTimer", Overlay::Normal);
    if (co_await call.Execute(SetDailyTasksTimerArguments{})) {
        Notify(onSuccess);
    }
}

} // namespace Quorvex
