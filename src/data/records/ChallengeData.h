#pragma once

#include "data/records/PlayerDataPublic.h"

#include <memory>
#include <string>

namespace Quorvex {

/// The terms of a friend challenge.
struct ChallengeRequestData {
    int ResearchBudget = 0;
    int ShipsBudget = 0;
    /// The challenger, with the fleet built for this challenge. Null when the stored terms have none.
    std::shared_ptr<PlayerDataPublic> ChallengePlayer;

    JSON_FIELDS(ResearchBudget, ShipsBudget, ChallengePlayer)
};

/// The friend challenge in progress.
struct ChallengeData {
    /// The other player.
    std::string PlayfabID;
    bool IsChallenger = false;
    Quorvex::ChallengeRequestData ChallengeRequestData;

    JSON_FIELDS(PlayfabID, IsChallenger, ChallengeRequestData)
};

/// A band from which a challenge's budget is drawn.
struct BudgetRanges {
    std::string Name;
    int Min = 0;
    int Max = 0;
    /// The value drawn.
    int Budget = 0;

    JSON_FIELDS(Name, Min, Max, Budget)
};

} // namespace Quorvex
