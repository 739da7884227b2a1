/*
 * Remembers the current battle together with the entity that owns it, and lets ships reach it
 * through static methods.
 */
#include "ships/Battlefield.h"

#include "core/display/MainCamera.h"
#include "engine/scene/PerRun.h"
#include "ships/effects/VFXManager.h"
#include "ships/projectiles/ProjectileManager.h"

namespace Quorvex {
namespace {

struct CurrentBattle {
    Engine::Ref<const Engine::Entity> Owner;
    Battlefield* Battle = nullptr;
};

Engine::PerRun<CurrentBattle> current;

} // namespace

Battlefield* Battlefield::Current() {
    // The pointer is given out only while the owner exists, so a battle that is gone needs no call
    // to clear it.
    return current->Owner ? current->Battle : nullptr;
}

bool Battlefield::HasEnded() {
    const Battlefield* battle = Current();
    // Without a battle this is false, so it does not keep a previewed ship from arming.
    return battle != nullptr && battle->IsGameOver;
}

void Battlefield::AddManagers() {
    Engine::Object::Create("VFXManager").Add<VFXManager>();
    Engine::Object::Create("ProjectileManager").Add<ProjectileManager>();
}

std::optional<Engine::Vector3> Battlefield::CameraPosition() const {
    return MainCamera::Position();
}

void Battlefield::MakeCurrent(const Engine::Entity& owner) {
    *current = {&owner, this};
}

} // namespace Quorvex
