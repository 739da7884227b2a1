#pragma once

#include "ships/projectiles/Bullet.h"

namespace Quorvex {

/// A mass driver's slug, which breaks into pieces wherever it ends.
class MassBullet : public Bullet {
public:
    using Bullet::Bullet;

private:
    void BulletHit(Vector3 point) override;
    void Break(Vector3 point) const;
};

} // namespace Quorvex
