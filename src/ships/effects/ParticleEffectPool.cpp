#include "ships/effects/ParticleEffectPool.h"

#include "engine/effects/ParticleSystem.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {

Engine::ParticleSystem& ParticleEffectPool::Play(const ParticleEffect& effect, Engine::Object* parent) {
    std::erase_if(_systems, [](const Entry& entry) { return !entry.System; });
    for (const Entry& entry : _systems) {
        Engine::ParticleSystem& system = *entry.System;
        if (entry.Recipe == effect.Recipe.get() && system.GetObject().Parent() == parent &&
            system.GetObject().IsActive() && !system.HasParticles()) {
            system.GetTransform().SetLocalScale(Vector3(1));
            system.Play();
            return system;
        }
    }
    Engine::ParticleSystem& added = parent != nullptr ? effect.AddTo(*parent) : effect.Spawn({});
    added.DestroyWhenDone = false;
    _systems.push_back({.Recipe = effect.Recipe.get(), .System = added});
    return added;
}

} // namespace Quorvex
