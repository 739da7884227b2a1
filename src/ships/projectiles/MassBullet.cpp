#include "ships/projectiles/MassBullet.h"

#include "engine/effects/ParticleSystem.h"
#include "ships/projectiles/MassBulletBroken.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {

void MassBullet::BulletHit(Vector3 point) {
    Bullet::BulletHit(point);
    Break(point);
}

void MassBullet::Break(Vector3 point) {
    const Quaternion rotation = GetTransform().Rotation();
    if (Recipe().BreakEffect) {
        _breakEffects.Play(Recipe().BreakEffect, nullptr).GetTransform().SetPositionAndRotation(point, rotation);
    }

    std::erase_if(_broken, [](const Engine::Ref<MassBulletBroken>& broken) { return !broken; });
    const auto done = std::ranges::find_if(_broken, [](const auto& broken) { return broken->IsDone(); });
    MassBulletBroken* broken = done != _broken.end() ? done->Get() : nullptr;
    if (broken == nullptr) {
        broken = &Engine::Object::Create("BrokenSlug").Add<MassBulletBroken>(Recipe().Force);
        broken->AddPieces(Recipe().Pieces);
        _broken.emplace_back(*broken);
    }
    broken->Break(point, rotation);
}

} // namespace Quorvex
