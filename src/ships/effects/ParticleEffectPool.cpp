/*
 * Plays finished particle systems again before it makes new ones. Entries are matched by the
 * address of their recipe, not by name, and refer to systems that the scene owns, so one can
 * vanish together with its parent.
 */
#include "ships/effects/ParticleEffectPool.h"

#include "engine/effects/ParticleSystem.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {

Engine::ParticleSystem& ParticleEffectPool::Play(const ParticleEffect& effect, Engine::Object* parent) {
    // Entries whose system is gone are dropped first, because the loop dereferences every one that
    // is left.
    std::erase_if(_systems, [](const Entry& entry) { return !entry.System; });
    for (const Entry& entry : _systems) {
        Engine::ParticleSystem& system = *entry.System;
        if (entry.Recipe != effect.Recipe.get() || system.HasParticles()) {
            continue;
        }
        Engine::Transform& transform = system.GetTransform();
        if (system.GetObject().Parent() != parent) {
            system.GetObject().SetParent(parent, Engine::Keep::Local);
        }
        // The last caller may have moved, turned or scaled it, so it goes back to its parent's
        // origin before it plays.
        transform.SetLocalPosition({});
        transform.SetLocalRotation({});
        transform.SetLocalScale(Vector3(1));
        system.Play();
        return system;
    }
    return Add(effect, parent, true);
}

void ParticleEffectPool::Prepare(const ParticleEffect& effect, Engine::Object* parent, int count) {
    // Counts what is there already: with 3 held and 5 wanted it adds 2, and a second call adds
    // none.
    for (int held = Held(effect); held < count; ++held) {
        Add(effect, parent, false);
    }
}

int ParticleEffectPool::Held(const ParticleEffect& effect) const {
    return static_cast<int>(std::ranges::count_if(
        _systems, [&effect](const Entry& entry) { return entry.Recipe == effect.Recipe.get() && entry.System; }));
}

Engine::ParticleSystem& ParticleEffectPool::Add(const ParticleEffect& effect, Engine::Object* parent, bool play) {
    Engine::Object& object = Engine::Object::Create(effect.Name, parent);
    auto& system = object.Add<Engine::ParticleSystem>(effect.Recipe, play);
    // Played only when it is taken, not whenever its parent comes back.
    system.PlayOnEnable = false;
    _systems.push_back({.Recipe = effect.Recipe.get(), .System = system});
    return system;
}

} // namespace Quorvex
