#pragma once

#include "data/records/ChallengeData.h"

#include <vector>

namespace Quorvex {

class ContentReader;
struct GameContent;

/// The bands from which a challenge's two budgets are drawn, from challenge/budgets.json.
struct ChallengeBudgets {
    /// A drawn budget is rounded down to a multiple of this.
    static constexpr int Step = 1000;

    /// The game's own, which `CheckChallengeBudgets` has found sound.
    static ChallengeBudgets Load();

    std::vector<BudgetRanges> Research;
    std::vector<BudgetRanges> Ships;

    JSON_FIELDS(Research, Ships)
};

/// A content loader: no band may draw 0, and the least ships budget must buy a hull.
void CheckChallengeBudgets(ContentReader& reader, GameContent& content);

} // namespace Quorvex
