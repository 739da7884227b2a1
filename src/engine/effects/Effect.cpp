#include "engine/effects/Effect.h"

#include "base/Prefetch.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/World.h"

namespace Engine {

struct Effect::System {
    static constexpr std::size_t LargestEffect = std::max(sizeof(ParticleSystem), sizeof(TrailRenderer));

    System() {
        World::Current().AddSystem(Phase::Effects, [] {
            const std::span<Effect* const> all = All();
            for (std::size_t i = 0; i < all.size(); ++i) {
                Base::PrefetchAhead(all, i, LargestEffect, std::identity());
                all[i]->Advance(Time::Delta());
            }
        });
    }
};

PerRun<Effect::System> Effect::_system;

void Effect::OnEnable() {
    Listed::OnEnable();
    static_cast<void>(*_system); // The first use adds the system.
}

} // namespace Engine
