#pragma once

#include "battle/flow/BattleSceneManager.h"

namespace Quorvex {

/// A battle that places nothing, pays nothing and never ends. No screen launches it.
class BattleSingleSceneManager : public BattleSceneManager {
public:
    void InstantiateWorld() override {}
    void GameOver(Side /*winningPlayer*/) override {}
    void ReturnToMainScreen() override {}

private:
    void OnStart() override {}
};

} // namespace Quorvex
