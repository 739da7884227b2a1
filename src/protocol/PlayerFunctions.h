/*
 * Describes calls that change or read a player's account, from nickname and balances to quests and
 * deletion, as pairs of plain records. A caller fills an argument record, and its `FunctionName`
 * and `Result` tell generic code what to call and how to read the answer. Some replies carry new
 * balances or a success flag, while those with `EmptyResult` return no data, so the caller must
 * rely on what it sent or ask again.
 */
#pragma once

// Server functions for the player's profile, currencies, rewards, quests and account. Results hold totals.

#include "protocol/Codec.h"

namespace Quorvex::Protocol {

struct SetCountryCodeResult {
    std::string countryCode;
    JSON_FIELDS(countryCode)
};

/// Without a code the server answers with the country that it knows, which may be empty.
struct SetCountryCodeArguments {
    static constexpr std::string_view FunctionName = "SetCountryCode";
    using Result = SetCountryCodeResult;

    // Being optional, it keeps a code that was not given apart from one that is an empty text.
    std::optional<std::string> code;
    /// The flag's id.
    int id = -1;
    JSON_FIELDS(code, id)
};

struct ChangeNicknameArguments {
    static constexpr std::string_view FunctionName = "ChangeNickname";
    using Result = EmptyResult;

    // Nothing here limits the length. `Names.h` counts display names in characters, from 3 to 24,
    // while `size()` counts bytes: in UTF-8 "éé" is 2 characters but 4 bytes.
    std::string name;
    JSON_FIELDS(name)
};

struct UpdateAvatarArguments {
    static constexpr std::string_view FunctionName = "UpdateAvatar";
    using Result = EmptyResult;

    std::string avatarID;
    JSON_FIELDS(avatarID)
};

// In spite of the name, no players come back in the reply.
struct GetOtherPlayersArguments {
    static constexpr std::string_view FunctionName = "GetOtherPlayers";
    using Result = EmptyResult;
    JSON_FIELDS()
};

// Covers three balances only; the skip-ads balance comes with `AddRewardsResult` and
// `SkipAdsUseResult`.
struct GetCurrenciesResult {
    int coinValue = 0;
    int crystalValue = 0;
    int energyValue = 0;
    JSON_FIELDS(coinValue, crystalValue, energyValue)
};

struct GetCurrenciesArguments {
    static constexpr std::string_view FunctionName = "GetCurrencies";
    using Result = GetCurrenciesResult;
    JSON_FIELDS()
};

struct UpdateStatisticsPlayerArguments {
    static constexpr std::string_view FunctionName = "UpdateStatisticsPlayer";
    using Result = EmptyResult;

    // Must not be one of the names in `Statistic`, which only the server writes.
    std::string statName;
    int statValue = 0;
    JSON_FIELDS(statName, statValue)
};

struct AddRewardsResult {
    int crystalValue = 0;
    int experienceValue = 0;
    int coinValue = 0;
    int energyValue = 0;
    int skipAdsValue = 0;
    int battleEnergy = 0;
    // The capital letter is part of the JSON key, so it must stay although the other keys here
    // begin small.
    int Level = 0;
    JSON_FIELDS(crystalValue, experienceValue, coinValue, energyValue, skipAdsValue, battleEnergy, Level)
};

// The amounts start at 0 and `components` at "[]", so a caller sets only what it grants. With just
// `coins` set to 50, the rest still reads as nothing granted, and `components` is still valid
// JSON, which an empty text would not be.
struct AddRewardsArguments {
    static constexpr std::string_view FunctionName = "AddRewards";
    static constexpr bool GeneratePlayStreamEvent = true;
    using Result = AddRewardsResult;

    int coins = 0;
    int crystals = 0;
    int experience = 0;
    int skipAds = 0;
    int energy = 0;
    int arenaEnergy = 0;
    int arenaEnergyMax = 0;
    /// The JSON text of a list of component ids.
    std::string components = "[]";
    int maxEnergy = 0;
    bool updateTime = false;
    int playerLevel = 0;
    JSON_FIELDS(coins, crystals, experience, skipAds, energy, arenaEnergy, arenaEnergyMax, components, maxEnergy,
                updateTime, playerLevel)
};

struct BuyCoinsResult {
    bool success = false;
    int coinValue = 0;
    int crystalValue = 0;
    JSON_FIELDS(success, coinValue, crystalValue)
};

// Sends the tier without a price, unlike `BuyShipArguments`, so the server has to find the cost
// itself.
struct BuyCoinsArguments {
    static constexpr std::string_view FunctionName = "BuyCoins";
    using Result = BuyCoinsResult;

    /// The shop item's `Tier`.
    int id = 0;
    JSON_FIELDS(id)
};

struct UpdateQuestsResult {
    // JSON text inside JSON: once the reply is read, this string needs a second parse.
    std::string questJson;
    bool success = false;
    JSON_FIELDS(questJson, success)
};

struct UpdateQuestsArguments {
    static constexpr std::string_view FunctionName = "UpdateQuests";
    using Result = UpdateQuestsResult;

    /// The JSON text of a `PlayerQuestData`.
    std::string questData;
    JSON_FIELDS(questData)
};

struct IncreaseProgressResult {
    bool success = false;
    JSON_FIELDS(success)
};

// Takes a level, not a step: from level 4 the caller sends 5, not 1. The reply does not repeat the
// level.
struct IncreaseProgressArguments {
    static constexpr std::string_view FunctionName = "IncreaseProgress";
    using Result = IncreaseProgressResult;

    /// The new `ProgressLevel`.
    int progress = 0;
    JSON_FIELDS(progress)
};

struct ProgressBoostResult {
    bool progressBoost = false;
    JSON_FIELDS(progressBoost)
};

struct ProgressBoostArguments : NoArguments {
    static constexpr std::string_view FunctionName = "ProgressBoost";
    using Result = ProgressBoostResult;
};

struct SkipAdsUseResult {
    int value = 0;
    bool success = false;
    // A refusal for lack of points holds the text of `NotEnoughSkipAds`, so compare with that
    // constant.
    std::string error;
    JSON_FIELDS(value, success, error)
};

struct SkipAdsUseArguments : NoArguments {
    static constexpr std::string_view FunctionName = "SkipAdsUse";
    using Result = SkipAdsUseResult;
};

struct DeleteThisPlayerArguments : NoArguments {
    static constexpr std::string_view FunctionName = "DeleteThisPlayer";
    using Result = EmptyResult;
};

// Differs from `DeleteThisPlayerArguments` in the function's name alone, so mixing up the two
// types still compiles.
struct DeleteMasterPlayerArguments : NoArguments {
    static constexpr std::string_view FunctionName = "DeleteMasterPlayer";
    using Result = EmptyResult;
};

} // namespace Quorvex::Protocol
