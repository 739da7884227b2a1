/*
 * Defines the records by which the energy, rewarded-video, daily-bonus and daily-task functions
 * are called. Each argument type carries its function's name and, as `Result`, the type of the
 * reply, so generic code can send the one and read back the other. Member names serve as the JSON
 * keys, so renaming one changes the message for both sides. Nothing here keeps state or checks a
 * value.
 */
#pragma once

// Server functions for energy and the timers. Results hold totals, not changes.

#include "protocol/Codec.h"

namespace Quorvex::Protocol {

struct ConfigureAllTimersResult {
    // Starts false, as in the other results with this flag, so a record that was never filled in
    // reads as a refusal.
    bool success = false;
    bool dailyTaskUpdate = false;
    /// In seconds, like the next two.
    float energyElapsed = 0;
    float rewardedElapsed = 0;
    float dailyBonusElapsed = 0;
    DateTime serverTime;
    // A float here, while the other results in this file give energy as an int, so a caller that
    // stores both in one place has to convert.
    float energy = 0;
    bool rewardedVideoAvailable = false;
    bool dailyBonusAvailable = false;
    int energyRewardedVideoCount = 0;
    DateTime energyRewardedVideoTime;
    DateTime energyStartTime;
    /// The JSON text of a `PlayerQuestData`.
    std::string questData;
    int battleEnergy = 0;
    DateTime battleEnergyTime;
    // A new member must be named here as well, or it stays out of the JSON and the receiver sees
    // only its default.
    JSON_FIELDS(success, dailyTaskUpdate, energyElapsed, rewardedElapsed, dailyBonusElapsed, serverTime, energy,
                rewardedVideoAvailable, dailyBonusAvailable, energyRewardedVideoCount, energyRewardedVideoTime,
                energyStartTime, questData, battleEnergy, battleEnergyTime)
};

struct ConfigureAllTimersArguments {
    static constexpr std::string_view FunctionName = "ConfigureAllTimers";
    using Result = ConfigureAllTimersResult;

    bool startCall = false;
    JSON_FIELDS(startCall)
};

struct AddEnergyResult {
    // To be stored as it comes, not added: with 5 held and a reply of 8, the player has 8, not 13.
    int energy = 0;
    DateTime time;
    JSON_FIELDS(energy, time)
};

struct AddEnergyArguments {
    // Begins with a small letter, unlike the other names in this file. The call goes by this text
    // and not by the type's name, so the spelling must stay.
    static constexpr std::string_view FunctionName = "addEnergy";
    using Result = AddEnergyResult;

    int e = 0;
    float maxEnergy = 0;
    bool updateTime = false;
    JSON_FIELDS(e, maxEnergy, updateTime)
};

struct RefillEnergyResult {
    bool success = false;
    int crystals = 0;
    int energy = 0;
    JSON_FIELDS(success, crystals, energy)
};

struct RefillEnergyArguments {
    static constexpr std::string_view FunctionName = "RefillEnergy";
    using Result = RefillEnergyResult;

    int price = 0;
    int energy = 0;
    JSON_FIELDS(price, energy)
};

struct SpendEnergyResult {
    bool success = false;
    int energy = 0;
    // Travels from the server to the caller here; in `AddEnergyArguments` the caller sends the
    // flag of this name.
    bool updateTime = false;
    DateTime time;
    JSON_FIELDS(success, energy, updateTime, time)
};

struct SpendEnergyArguments {
    static constexpr std::string_view FunctionName = "SpendEnergy";
    using Result = SpendEnergyResult;

    int price = 0;
    JSON_FIELDS(price)
};

// The reply is empty, so a caller that needs the time afterwards has to keep the value it sent.
struct UpdateEnergyTimeArguments {
    static constexpr std::string_view FunctionName = "UpdateEnergyTime";
    using Result = EmptyResult;

    DateTime time;
    JSON_FIELDS(time)
};

struct SetRewardedVideoAvailabilityResult {
    bool available = false;
    DateTime time;
    JSON_FIELDS(available, time)
};

struct SetRewardedVideoAvailabilityArguments {
    static constexpr std::string_view FunctionName = "SetRewardedVideoAvailability";
    using Result = SetRewardedVideoAvailabilityResult;

    bool available = false;
    JSON_FIELDS(available)
};

// Has the same fields as the rewarded-video result but is a type of its own, so either message can
// change without the other.
struct SetDailyBonusAvailabilityResult {
    bool available = false;
    DateTime time;
    JSON_FIELDS(available, time)
};

struct SetDailyBonusAvailabilityArguments {
    static constexpr std::string_view FunctionName = "SetDailyBonusAvailability";
    using Result = SetDailyBonusAvailabilityResult;

    bool available = false;
    JSON_FIELDS(available)
};

struct SetEnergyRewardedVideoResult {
    int videoCount = 0;
    DateTime time;
    JSON_FIELDS(videoCount, time)
};

struct SetEnergyRewardedVideoArguments {
    static constexpr std::string_view FunctionName = "SetEnergyRewardedVideo";
    using Result = SetEnergyRewardedVideoResult;

    int videoCount = 0;
    // Spelled the other way round from the `updateTime` of `AddEnergyArguments`. Both are JSON
    // keys, so they cannot be unified on one side alone.
    bool timeUpdate = false;
    JSON_FIELDS(videoCount, timeUpdate)
};

// Brings the energy total together with the video count and its time, where
// `SetEnergyRewardedVideoResult` has only the last two.
struct WatchEnergyRewardedVideoResult {
    bool success = false;
    int energy = 0;
    int videoCount = 0;
    DateTime time;
    JSON_FIELDS(success, energy, videoCount, time)
};

struct WatchEnergyRewardedVideoArguments {
    static constexpr std::string_view FunctionName = "WatchEnergyRewardedVideo";
    using Result = WatchEnergyRewardedVideoResult;

    int energy = 0;
    int maxVideoCount = 0;
    JSON_FIELDS(energy, maxVideoCount)
};

// The base stands in for a field list, so only the name and the result type are left to declare.
struct SetDailyTasksTimerArguments : NoArguments {
    static constexpr std::string_view FunctionName = "SetDailyTasksTimer";
    using Result = EmptyResult;
};

struct MaxEnergyIncreaseResult {
    int maxEnergy = 0;
    bool success = false;
    JSON_FIELDS(maxEnergy, success)
};

struct MaxEnergyIncreaseArguments {
    static constexpr std::string_view FunctionName = "MaxEnergyIncrease";
    using Result = MaxEnergyIncreaseResult;

    int value = 0;
    JSON_FIELDS(value)
};

} // namespace Quorvex::Protocol
