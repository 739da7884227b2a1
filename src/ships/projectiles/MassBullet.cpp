/*
 * Ends a slug with a break effect and a set of flying pieces, both made ahead in Prepare and used
 * again, so that a new set of pieces is made only when none is free.
 */
#include "ships/projectiles/MassBullet.h"

#include "engine/effects/ParticleSystem.h"
#include "ships/projectiles/MassBulletBroken.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {

void MassBullet::BulletHit(Vector3 point) {
    Bullet::BulletHit(point);
    Break(point);
}

void MassBullet::Prepare(std::size_t damageKinds) {
    Bullet::Prepare(damageKinds);
    // A slug flies again long after its last pieces have gone, so one set mostly does.
    constexpr std::size_t Room = 2;
    _broken.reserve(Room);
    AddBroken();
    if (Recipe().BreakEffect) {
        _breakEffects.Prepare(Recipe().BreakEffect, nullptr, 1);
    }
}

MassBulletBroken& MassBullet::AddBroken() {
    auto& broken = Engine::Object::Create("BrokenSlug").Add<MassBulletBroken>(Recipe().Force);
    broken.AddPieces(Recipe().Pieces);
    _broken.emplace_back(broken);
    return broken;
}

void MassBullet::Break(Vector3 point) {
    const Quaternion rotation = GetTransform().Rotation();
    if (Recipe().BreakEffect) {
        _breakEffects.Play(Recipe().BreakEffect, nullptr).GetTransform().SetPositionAndRotation(point, rotation);
    }

    // Sets that were destroyed meanwhile go first, since the search below calls into each one that
    // is left.
    std::erase_if(_broken, [](const Engine::Ref<MassBulletBroken>& broken) { return !broken; });
    const auto done = std::ranges::find_if(_broken, [](const auto& broken) { return broken->IsDone(); });
    // A set added here stays in _broken, so the list grows only as far as breaks overlap.
    MassBulletBroken& broken = done != _broken.end() ? **done : AddBroken();
    broken.Break(point, rotation);
}

} // namespace Quorvex
