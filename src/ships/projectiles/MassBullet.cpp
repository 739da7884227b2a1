#include "ships/projectiles/MassBullet.h"

#include "ships/projectiles/MassBulletBroken.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {

void MassBullet::BulletHit(Vector3 point) {
    Bullet::BulletHit(point);
    Break(point);
}

void MassBullet::Break(Vector3 point) const {
    const Quaternion rotation = GetTransform().Rotation();
    Recipe().BreakEffect.Spawn(point, rotation);

    Engine::Object& broken = Engine::Object::Create("BrokenSlug");
    broken.GetTransform().SetPositionAndRotation(point, rotation);
    broken.Add<MassBulletBroken>(Recipe().Force).AddPieces(Recipe().Pieces);
}

} // namespace Quorvex
