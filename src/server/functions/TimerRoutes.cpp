/*
 * Brings a player's timers up to date and stores the stamps that they run from. ConfigureAllTimers
 * makes the whole catch-up in one call: energy, the two cool-downs, then what begins anew each
 * day, with helpers that change the loaded record and return what the answer needs. A single value
 * of the time serves every step, so that all of them agree on the day. The setters below it stamp
 * the moment from which a later catch-up counts.
 */
#include "protocol/EnergyFunctions.h"
#include "server/Routes.h"
#include "server/functions/StoredRecord.h"

#include <algorithm>
#include <cmath>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

/// Returns the seconds since the interval began.
float CatchUpEnergy(PlayerData& player, const DataHolder& tables, DateTime now) {
    const auto elapsed = static_cast<float>((now - player.EnergyStartTime).TotalSeconds());
    // Only whole intervals count: with 300 seconds for a point, 700 seconds give 2.
    const double gained = std::floor(elapsed / static_cast<float>(tables.EnergyIncreaseTime));
    // The stamp must stay where it is until a point is gained, or frequent calls would keep
    // restarting the interval and no point would ever come due.
    if (gained >= 1) {
        // The sum is made and limited as a double, so that a very long absence cannot overflow the
        // int.
        player.Energy = static_cast<int>(std::max(0.0, std::min<double>(player.Energy + gained, player.MaxEnergy)));
        player.EnergyStartTime = now;
    }
    // Measured before the stamp moved, so it still holds the seconds beyond the last whole
    // interval: 700 is returned in the example above, 100 of them left over.
    return elapsed;
}

/// Returns the seconds since the cool-down began.
float CatchUpCoolDown(bool& isAvailable, DateTime began, int lengthSeconds, DateTime now) {
    const double elapsed = (now - began).TotalSeconds();
    // This only ever turns availability on. Turning it off is left to the setters below, which
    // also restart the cool-down.
    isAvailable = isAvailable || elapsed >= lengthSeconds;
    return static_cast<float>(elapsed);
}

/// Moves a stamp from an earlier day to today's midnight, and tells whether it did.
bool BeginNewDay(DateTime& stamp, DateTime now) {
    // A stamp from yesterday at 23:50, seen today at 00:10, moves to 00:00 today and gives true. A
    // second call on the same day finds it there and gives false.
    if (stamp >= now.Date()) {
        return false;
    }
    stamp = now.Date();
    return true;
}

/// Returns the quest record that the client is to take over.
std::string CatchUpQuests(Context& context, bool isStartCall, bool isNewDay) {
    // A player without a quest record gets an empty one as the answer, and nothing is stored.
    if (!QuestRecord::Exists(context.Store, context.Caller)) {
        return Base::ToJsonText(PlayerQuestData{});
    }
    QuestRecord quests(context);
    if (isStartCall) {
        quests->UpdateCount = 0;
    }
    std::vector<QuestSaveData> dailyQuests;
    if (isNewDay) {
        // The exchange empties the lists in the record while keeping yesterday's quests for the
        // loop below, finished ones included.
        dailyQuests = std::exchange(quests->ActiveDailyQuests, {});
        std::ranges::move(std::exchange(quests->CompletedDailyQuestsData, {}), std::back_inserter(dailyQuests));
        std::erase_if(quests->ActiveQuests, [](const QuestSaveData& quest) { return quest.IsDaily; });
    }
    // Has to be written between the emptying above and the refilling below: later, it would hand
    // yesterday's quests to the client as well.
    std::string answer = Base::ToJsonText(*quests);

    // The client assigns the new day's quests without saving them. Yesterday's are stored begun afresh, so that a
    // player who leaves now does not come back to a day without quests.
    for (QuestSaveData& quest : dailyQuests) {
        quest.CompletionValue = 0;
        quests->ActiveDailyQuests.push_back(std::move(quest));
    }
    quests.Save();
    return answer;
}

/// The same catch-up as the client makes by itself after a login.
ConfigureAllTimersResult ConfigureAllTimers(Context& context, const ConfigureAllTimersArguments& arguments) {
    const DataHolder& tables = context.Tables;
    const DateTime now = context.Now;
    PrivateRecord player(context);
    ConfigureAllTimersResult result{.serverTime = now};

    result.energyElapsed = CatchUpEnergy(*player, tables, now);
    result.rewardedElapsed =
        CatchUpCoolDown(player->RewardedVideoAvailable, player->RewardedVideoTime, tables.RewardedVideoTime, now);
    result.dailyBonusElapsed =
        CatchUpCoolDown(player->DailyBonusAvailable, player->DailyBonusTime, tables.DailyBonusTime, now);
    if (BeginNewDay(player->EnergyRewardedVideoTime, now)) {
        player->EnergyRewardedVideoCount = tables.RewardedAdEnergyTotalCount;
    }
    if (BeginNewDay(player->BattleEnergyTime, now)) {
        player->BattleEnergy = tables.BattleEnergy;
    }
    result.dailyTaskUpdate = BeginNewDay(player->DailyTasksTime, now);
    // Needs the flag from the line before. It also runs ahead of the private record's save: if it
    // refuses, the stored DailyTasksTime stays on the old day, and the next call begins the new
    // day again.
    result.questData = CatchUpQuests(context, arguments.startCall, result.dailyTaskUpdate);
    player.Save();

    // Read only after all the catch-ups, so that the answer shows the values that were saved.
    result.energy = static_cast<float>(player->Energy);
    result.energyStartTime = player->EnergyStartTime;
    result.rewardedVideoAvailable = player->RewardedVideoAvailable;
    result.dailyBonusAvailable = player->DailyBonusAvailable;
    result.energyRewardedVideoCount = player->EnergyRewardedVideoCount;
    result.energyRewardedVideoTime = player->EnergyRewardedVideoTime;
    result.battleEnergy = player->BattleEnergy;
    result.battleEnergyTime = player->BattleEnergyTime;
    return result;
}

SetRewardedVideoAvailabilityResult
SetRewardedVideoAvailability(Context& context, const SetRewardedVideoAvailabilityArguments& arguments) {
    PrivateRecord player(context);
    player->RewardedVideoAvailable = arguments.available;
    // Stamped whichever way the flag is set. When it is false, the next catch-up counts the
    // cool-down from here.
    player->RewardedVideoTime = context.Now;
    player.Save();
    return {.available = arguments.available, .time = context.Now};
}

SetDailyBonusAvailabilityResult SetDailyBonusAvailability(Context& context,
                                                          const SetDailyBonusAvailabilityArguments& arguments) {
    PrivateRecord player(context);
    player->DailyBonusAvailable = arguments.available;
    player->DailyBonusTime = context.Now;
    player.Save();
    return {.available = arguments.available, .time = context.Now};
}

EmptyResult SetDailyTasksTimer(Context& context, const SetDailyTasksTimerArguments&) {
    PrivateRecord player(context);
    // With the stamp in today, BeginNewDay gives false until midnight, so ConfigureAllTimers does
    // not announce new daily tasks again on the same day.
    player->DailyTasksTime = context.Now;
    player.Save();
    return {};
}

} // namespace

void AddTimerRoutes(Routes& routes) {
    routes.AddFunction(ConfigureAllTimers);
    routes.AddFunction(SetRewardedVideoAvailability);
    routes.AddFunction(SetDailyBonusAvailability);
    routes.AddFunction(SetDailyTasksTimer);
}

} // namespace Quorvex::Server
