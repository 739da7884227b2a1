#pragma once

// Server functions of the arena. `playFabId` is the opponent, unless said otherwise.

#include "protocol/Codec.h"

namespace Quorvex::Protocol {

struct InitializeArenaBattleResult {
    bool success = false;
    /// The JSON text of the opponent's `PlayerDataPublic`.
    std::string data;
    int battleEnergy = 0;
    JSON_FIELDS(success, data, battleEnergy)
};

struct InitializeArenaBattleArguments {
    static constexpr std::string_view FunctionName = "InitializeArenaBattle";
    using Result = InitializeArenaBattleResult;

    std::string playFabId;
    JSON_FIELDS(playFabId)
};

struct InitializeArenaBattleCrystalsResult {
    bool success = false;
    /// The JSON text of the opponent's `PlayerDataPublic`.
    std::string data;
    int crystals = 0;
    JSON_FIELDS(success, data, crystals)
};

struct InitializeArenaBattleCrystalsArguments {
    static constexpr std::string_view FunctionName = "InitializeArenaBattleCrystals";
    using Result = InitializeArenaBattleCrystalsResult;

    std::string playFabId;
    int price = 0;
    JSON_FIELDS(playFabId, price)
};

struct SkipArenaOpponentResult {
    bool success = false;
    /// The JSON text of the opponent's `PlayerDataPublic`.
    std::string data;
    int crystals = 0;
    JSON_FIELDS(success, data, crystals)
};

struct SkipArenaOpponentArguments {
    static constexpr std::string_view FunctionName = "SkipArenaOpponent";
    using Result = SkipArenaOpponentResult;

    std::string playFabId;
    JSON_FIELDS(playFabId)
};

struct GrantArenaScoreResult {
    int arenaScore = 0;
    JSON_FIELDS(arenaScore)
};

/// Reports the battle opened last, once for the opponent's id and once for the caller's: -1 and +8, or +3 and -3.
struct GrantArenaScoreArguments {
    static constexpr std::string_view FunctionName = "GrantArenaScore";
    using Result = GrantArenaScoreResult;

    std::string playFabId;
    int value = 0;
    JSON_FIELDS(playFabId, value)
};

struct ResetBattleEnergyResult {
    bool success = false;
    DateTime serverTime;
    JSON_FIELDS(success, serverTime)
};

struct ResetBattleEnergyArguments : NoArguments {
    static constexpr std::string_view FunctionName = "ResetBattleEnergy";
    using Result = ResetBattleEnergyResult;
};

} // namespace Quorvex::Protocol
