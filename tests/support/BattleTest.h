#pragma once

#include "battle/modes/BattleFleetSceneManager.h"
#include "ships/Ship.h"
#include "tests/support/OnlineTest.h"
#include "tools/drive/Arena.h"
#include "tools/drive/StagedBattle.h"

namespace Quorvex {

/// A logged-in player in the real battle scene.
class BattleTest : public OnlineTest {
protected:
    using Builds = Drive::StagedBattle::Builds;

    void SetUp() override { StartOnline(); }

    /// Ships that harm nobody, so that the test decides who is lost.
    static Builds Unarmed(int ships) {
        Builds builds;
        std::generate_n(std::back_inserter(builds), ships,
                        [] { return Drive::Arena::Fit("Kestrel", {"Rocket Thruster"}); });
        return builds;
    }

    /// Loads the battle and presses its begin button.
    template <class Mode = BattleFleetSceneManager>
    void Fight(const Builds& own = Unarmed(1), const Builds& enemy = Unarmed(1)) {
        const Engine::Ref<BattleSceneManager> earlier = BattleSceneManager::Instance;
        if (earlier) {
            Engine::Scenes::Get().Register("Between", [] {});
            Engine::Scenes::Get().LoadNow("Between");
        }
        Drive::StagedBattle::Launch(BattleSceneManager::TemplateOf<Mode>(), own, enemy);
        Game().Tap("BattleButton");
    }

    static BattleSceneManager& Battle() { return *BattleSceneManager::Instance; }
    static Ship& Own(std::size_t index = 0) { return *Battle().PlayerShips.at(index); }
    static Ship& Enemy(std::size_t index = 0) { return *Battle().EnemyShips.at(index); }

    void AwaitGameOver() {
        Game().WaitUntil([] { return Battle().IsGameOver; }, "the game over");
    }
    /// Until the return button shows and the backend has answered everything.
    void AwaitResult() {
        Play("wait-for ReturnButton");
        Drain();
    }
};

} // namespace Quorvex
