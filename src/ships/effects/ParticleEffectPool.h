#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class Object;
class ParticleSystem;
struct ParticleRecipe;
} // namespace Engine

namespace Quorvex {

struct ParticleEffect;

/// The effects that one owner plays again and again, such as the sparks of each hit on a shield. One whose last round
/// is over is played again instead of adding another, so that only the first rounds of a battle add objects.
class ParticleEffectPool {
public:
    /// Plays `effect` on a child of `parent`, or on a root when that is null, and returns it for the caller to place.
    /// A new one is added only while every one of that effect under that parent is still playing.
    Engine::ParticleSystem& Play(const ParticleEffect& effect, Engine::Object* parent);

private:
    struct Entry {
        const Engine::ParticleRecipe* Recipe = nullptr;
        Engine::Ref<Engine::ParticleSystem> System;
    };

    std::vector<Entry> _systems;
};

} // namespace Quorvex
