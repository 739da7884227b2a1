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
        });
    }

    std::vector<Effect*> Advancing;
};

PerRun<Effect::System> Effect::_system;

void Effect::OnEnable() {
    Listed::OnEnable();
    System& system = *_system; // The first use adds the system.
    if (Advances()) {
        _advancingPlace = system.Advancing.size();
        system.Advancing.push_back(this);
    }
}

void Effect::OnDisable() {
    Listed::OnDisable();
    if (const std::optional<std::size_t> place = std::exchange(_advancingPlace, std::nullopt)) {
        std::vector<Effect*>& advancing = _system->Advancing;
        advancing.back()->_advancingPlace = *place;
        advancing[*place] = advancing.back();
        advancing.pop_back();
    }
}

} // namespace Engine
