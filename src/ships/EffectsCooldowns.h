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
    std::vector<StatusEffect> StatusEffects;

private:
    void OnPhysicsStep() override {
        for (StatusEffect& effect : StatusEffects) {
            effect.Cooldown -= Engine::Time::PhysicsDelta;
        }
        std::erase_if(StatusEffects, [](const StatusEffect& effect) { return effect.Cooldown <= 0; });
    }
};

} // namespace Quorvex
