#pragma once

#include "core/framework/PersistentSceneSingleton.h"
#include "data/records/ChallengeData.h"

namespace Quorvex {

/// The state of the friend challenge that is being set up: its two budgets and the hulls on sale. It makes the
/// temporary player `PersistentData::ChallengePlayerData`, and lives until the challenge is cancelled, sent or fought.
class ChallengeManager : public PersistentSceneSingleton<ChallengeManager> {
public:
    /// For the builder of the challenge research scene. While a challenge is under way the new one destroys itself.
    static ChallengeManager& Build();

    /// Makes the challenge player, and takes or draws the budgets. Only the first call counts.
    void InitChallenge();
    /// Draws the `Budget` of every band.
    void InitBudgetRanges();
    // Each picks a band, unless the challenge has that budget already.
    void SetBudgetResearch();
    void SetBudgetShips();
    /// Drops the challenge, and returns to the list of friends.
    void CancelChallenge();

    std::vector<BudgetRanges> BudgetRangesResearch;
    std::vector<BudgetRanges> BudgetRangesShips;
    bool IsChallengeInitialized = false;
    /// What the challenge shop sells; the research screen fills it.
    std::vector<std::shared_ptr<ShipData>> ShipTemplates;
    // What is left to spend.
    int ResearchBudget = 0;
    int ShipsBudget = 0;
    // The terms of this challenge; 0 until they are drawn.
    int OriginalResearchBudget = 0;
    int OriginalShipsBudget = 0;
};

} // namespace Quorvex
