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

/// Effects that are played again and again, such as the sparks of each hit on a shield. One whose last round is over
/// is played again, and moved to where it is wanted, instead of adding another; so once a pool holds as many as play
/// at once, it adds no objects.
class ParticleEffectPool {
public:
    /// Plays `effect` on a child of `parent`, or on a root when that is null, and returns it for the caller to place.
    Engine::ParticleSystem& Play(const ParticleEffect& effect, Engine::Object* parent);
    /// Adds idle ones under `parent` until it holds `count` of `effect`, as a battle does while it loads.
    void Prepare(const ParticleEffect& effect, Engine::Object* parent, int count);
    /// How many of `effect` it holds, playing or not.
    int Held(const ParticleEffect& effect) const;

private:
    struct Entry {
        const Engine::ParticleRecipe* Recipe = nullptr;
        Engine::Ref<Engine::ParticleSystem> System;
    };

    Engine::ParticleSystem& Add(const ParticleEffect& effect, Engine::Object* parent, bool play);

    std::vector<Entry> _systems;
};

} // namespace Quorvex
