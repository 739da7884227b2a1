#pragma once

#include "battle/opponents/BotAutomaticConfigurator.h"
#include "core/GameLinks.h"
#include "engine/scene/Scenes.h"
#include "tests/support/GameTest.h"

namespace Quorvex {

/// The game's persistent objects, cut off from the layers above the core, so that a test can play their part.
class CoreTest : public GameTest {
protected:
    CoreTest() {
        StartWithManagers();
        std::destroy_at(&Links());
        std::construct_at(&Links());
        Links().AutoEquip.AddUnowned(BotAutomaticConfigurator::AutoEquip);
        Links().Backend = [this] { return Backend; };
    }

    static GameLinks& Links() { return GameLinks::Get(); }
    static const std::string& ActiveScene() { return Engine::Scenes::Get().Active().Name(); }

    /// Replaces a scene by an empty one that counts its loads.
    void CountLoads(const std::string& scene) {
        Engine::Scenes::Get().Register(scene, [this, scene] { ++Loads[scene]; });
    }

    BackendState Backend;
    std::map<std::string, int> Loads;
};

} // namespace Quorvex
