#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Quorvex {

struct StatusEffect {
    std::string Name;
    /// Seconds left.
    float Cooldown = 0;
};

/// The timed status effects of a ship. Weapons append them; each goes when its time is up.
class EffectsCooldowns : public Engine::Component {
public:
    EffectsCooldowns() { StatusEffects.reserve(FirstRoom); }

    std::vector<StatusEffect> StatusEffects;

private:
    /// Enough for the statuses that a ship under steady fire carries at once, so that they rarely need more memory.
    static constexpr std::size_t FirstRoom = 16;

    void OnPhysicsStep() override {
        for (StatusEffect& effect : StatusEffects) {
            effect.Cooldown -= Engine::Time::PhysicsDelta;
        }
        std::erase_if(StatusEffects, [](const StatusEffect& effect) { return effect.Cooldown <= 0; });
    }
};

} // namespace Quorvex
