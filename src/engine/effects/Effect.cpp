#include "engine/effects/Effect.h"

#include "engine/scene/World.h"

namespace Engine {

struct Effect::System {
    System() {
        World::Current().AddSystem(Phase::Effects, [] {
            for (Effect* effect : All()) {
                effect->Advance(Time::Delta());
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
