#pragma once

#include "ships/projectiles/Bullet.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Quorvex {

class ITakeDamage;

/// A flak shell. Its burst damages one missile within its radius, which need not be the one that it was sent at.
class FlackBullet : public Bullet {
public:
    explicit FlackBullet(const ProjectileRecipe& recipe);

    void OnCollisionTarget(Engine::Transform* target) override;

private:
    void OnHit(ITakeDamage& taker);

    float _Radius;
};

} // namespace Quorvex
