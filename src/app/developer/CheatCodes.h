#pragma once

#include "core/framework/PersistentSceneSingleton.h"

namespace Quorvex {

/// Short cuts for testing the running game. Only the developer's console leads to them.
class CheatCodes : public PersistentSceneSingleton<CheatCodes> {
public:
    /// Does nothing outside a battle.
    static void WinBattle();
    /// Grants the experience that is missing to the threshold `amount` entries past the next, or to the last.
    static void IncreaseLevel(int amount);
    static void UnlockAllResearch();
    static void FillEnergy();
    static void DeleteAllData();

    // These three do nothing.
    static void AddCoins(int /*amount*/) {}
    static void AddCrystals(int /*amount*/) {}
    static void SkipTutorial() {}
};

} // namespace Quorvex
