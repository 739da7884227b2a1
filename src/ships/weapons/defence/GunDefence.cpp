/*
 * Loads a magazine with one salvo: a _BulletCount of 8 gives eight projectiles and eight impacts.
 */
#include "ships/weapons/defence/GunDefence.h"

namespace Quorvex {

void GunDefence::Fields(Base::JsonFields& fields) {
    MissileDefenceComponent::Fields(fields);
    _pool.Fields(fields);
}

void GunDefence::OnStart() {
    _pool.Load(*this, {.Projectiles = _BulletCount, .Impacts = _BulletCount, .DamageKinds = DamageRoom()},
               _initialized);
}

} // namespace Quorvex
