// Opening arena battles and reporting how they ended.

#include "online/backend/BackendCall.h"

#include "data/records/AllPlayerData.h"
#include "data/records/DataHolder.h"
#include "online/analytics/FirebaseManager.h"
#include "protocol/ArenaFunctions.h"
#include "protocol/Names.h"

namespace Quorvex {

using namespace Protocol;

namespace {

/// Runs a function that opens a battle, and hands over the opponent. Gives the result only when that went well.
template <Function T>
Engine::Task<std::optional<typename T::Result>>
OpenBattle(BackendCall& call, T arguments, PlayfabManager::OpponentCallback onSuccess, PlayfabManager::Action onFail) {
    // The arguments come in as a copy, so the coroutine keeps its own across every wait below. The
    // player named in them, the opponent, is noted as the call's subject before it runs.
    call.Subject = arguments.playFabId;
    const auto result = co_await call.Execute(arguments, onFail);
    if (!result) {
        co_return std::nullopt;
    }
    // The opponent travels as the function's data and needs a second reading. That reading can
    // fail, or succeed with a null pointer, so both levels are checked before the double
    // dereference further down.
    const auto opponent = call.Read<std::shared_ptr<PlayerDataPublic>>(result->data);
    if (!opponent || !*opponent) {
        co_return std::nullopt;
    }
    // The opponent is announced before the calling method gets the result back. The new energy or
    // crystal count is therefore stored after this line, and onSuccess must not count on seeing
    // it.
    Notify(onSuccess, *opponent);
    co_return result;
}

} // namespace

Engine::Task<> PlayfabManager::GrantArenaScore(std::string playFabId, int value, Action onSuccess, Action) {
    // Without an ID nothing is sent and no callback runs.
    if (playFabId.empty()) {
        co_return;
    }
    BackendCall call(*this, "GrantArenaScore", Overlay::None);
    if (const auto result = co_await call.Execute(GrantArenaScoreArguments{.playFabId = playFabId, .value = value})) {
        // The score may be granted to any player, but the local records describe only the one
        // signed in. For another ID the new score is left out of them, and onSuccess still runs.
        if (playFabId == MyPlayFabID) {
            Records().SetStat(Statistic::ArenaScore, result->arenaScore);
        }
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::InitializeArenaBattle(std::string playfabID, OpponentCallback onSuccess, Action onFail) {
    BackendCall call(*this, "InitializeArenaBattle", Overlay::None);
    const InitializeArenaBattleArguments arguments{.playFabId = playfabID};
    if (const auto result = co_await OpenBattle(call, arguments, onSuccess, onFail)) {
        // The server's remaining energy replaces the local figure. Nothing is subtracted here, so
        // the two cannot drift apart.
        Player().BattleEnergy = result->battleEnergy;
    }
}

Engine::Task<> PlayfabManager::InitializeArenaBattleCrystals(std::string playfabID, OpponentCallback onSuccess,
                                                             Action onFail) {
    BackendCall call(*this, "InitializeArenaBattleCrystals", Overlay::None);
    // The turn is awaited before the arguments are built, so the price is the one in the tables
    // when the call gets going, not the one from when the method was called.
    co_await call.Turn();
    const InitializeArenaBattleCrystalsArguments arguments{.playFabId = playfabID,
                                                           .price = Tables().ArenaBattleCrystalPrice};
    if (const auto result = co_await OpenBattle(call, arguments, onSuccess, onFail)) {
        Player().SetCrystals(result->crystals);
    }
}

Engine::Task<> PlayfabManager::SkipArenaOpponent(std::string playfabID, OpponentCallback onSuccess, Action onFail) {
    BackendCall call(*this, "SkipArenaOpponent", Overlay::None);
    const SkipArenaOpponentArguments arguments{.playFabId = playfabID};
    if (const auto result = co_await OpenBattle(call, arguments, onSuccess, onFail)) {
        // The balance comes from the reply and the price below from the local tables. The price
        // serves only the analytics entry, which is written after a successful skip and never for
        // a failed one.
        Player().SetCrystals(result->crystals);
        FirebaseManager::Instance->LogBuyCrystalProduct("SkipArenaOpponent", Tables().SkipFleetOpponentPrice);
    }
}

Engine::Task<> PlayfabManager::ResetBattleEnergy(Action onSuccess, Action onFail) {
    BackendCall call(*this, "ResetBattleEnergy", Overlay::None);
    if (const auto result = co_await call.Execute(ResetBattleEnergyArguments{}, onFail)) {
        // The reply supplies only the time. The energy goes back to the full amount in the local
        // tables, whatever was left before, and both are set before onSuccess runs.
        Player().BattleEnergy = Tables().BattleEnergy;
        Player().BattleEnergyTime = result->serverTime;
        Notify(onSuccess);
    }
}

} // namespace Quorvex
