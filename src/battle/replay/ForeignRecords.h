#pragma once

#include "base/Result.h"

#include <string_view>

namespace Quorvex {

class BattleReplayRecorder;
struct ChallengeRequestData;

/// Judges what another player's game has made, before it is used. An error says what is wrong, for the log.
namespace ForeignRecords {

/// Both budgets, and a fleet that could have been built and placed.
Base::Result<> CheckChallenge(const ChallengeRequestData& terms);
/// Recorded by that player, with two such fleets, and with tracks whose figures can be played.
Base::Result<> CheckReplay(const BattleReplayRecorder& record, std::string_view recorderID);

} // namespace ForeignRecords
} // namespace Quorvex
