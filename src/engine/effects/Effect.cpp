#include "engine/effects/Effect.h"

#include "base/Prefetch.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/World.h"

namespace Engine {

struct Effect::System {
    static constexpr std::size_t LargestEffect = std::max(sizeof(ParticleSystem), sizeof(TrailRenderer));

    System() {
        World::Current().AddSystem(Phase::Effects, [this] {
            for (std::size_t i = 0; i < Advancing.size(); ++i) {
                Base::PrefetchAhead(Advancing, i, LargestEffect, std::identity());
                Advancing[i]->Advance(Time::Delta());
            }
            // Taken off only now, so that the pass above meets each of them once.
            Leaving.swap(Resting);
            for (Effect* effect : Leaving) {
                effect->LeaveAdvancing();
            }
            Leaving.clear();
        });
    }

    std::vector<Effect*> Advancing;
    /// Those that have said in this pass that they need not advance for now.
    std::vector<Effect*> Resting;
    /// Those of the last pass, while they are taken off; kept to save its memory.
    std::vector<Effect*> Leaving;
};

PerRun<Effect::System> Effect::_system;

void Effect::OnEnable() {
    Listed::OnEnable();
    [[maybe_unused]] System& system = *_system; // The first use adds the system.
    // A copy comes with its original's place.
    _advancingPlace.reset();
    WakeUp();
}

void Effect::OnDisable() {
    Listed::OnDisable();
    LeaveAdvancing();
}

void Effect::Rest() {
    _system->Resting.push_back(this);
}

void Effect::WakeUp() {
    std::erase(_system->Resting, this);
    if (Advances() && IsLive() && !_advancingPlace) {
        std::vector<Effect*>& advancing = _system->Advancing;
        _advancingPlace = advancing.size();
        advancing.push_back(this);
    }
}

void Effect::LeaveAdvancing() {
    if (!_advancingPlace) {
        return;
    }
    std::vector<Effect*>& advancing = _system->Advancing;
    const std::size_t place = *_advancingPlace;
    advancing[place] = advancing.back();
    advancing[place]->_advancingPlace = place;
    advancing.pop_back();
    _advancingPlace.reset();
}

} // namespace Engine
