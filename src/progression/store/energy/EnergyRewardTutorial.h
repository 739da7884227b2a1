#pragma once

#include "core/framework/SceneSingleton.h"
#include "core/loading/IScreen.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// The gift of a full refill, with which the home screen greets a player after their first progress battle.
class EnergyRewardTutorial : public SceneSingleton<EnergyRewardTutorial>, public IScreen {
public:
    /// Inactive, under a canvas. The scene needs a `PlayerHud`.
    static EnergyRewardTutorial& Build(Engine::Object& canvas);

    /// Grants the energy too.
    void Open() override;
    void Close() override { GetObject().SetActive(false); }
    void CloseWithEffect();

    Engine::Ref<Engine::Text> Description;
    Engine::Ref<Engine::Text> EnergyRewardText;
};

} // namespace Quorvex
