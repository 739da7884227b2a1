/*
 * Sizes the magazine for overlapping salvos, so that a _BulletCount of 4 loads 12 projectiles and
 * 8 impacts, and adds a torpedo's first damage entry, which must exist, to the ship's total.
 */
#include "ships/weapons/guns/BalisticCannonComponent.h"

#include "ships/Ship.h"

namespace Quorvex {

void BalisticCannonComponent::OnStart() {
    _pool.Load(*this, {.Projectiles = 3 * _BulletCount, .Impacts = 2 * _BulletCount, .DamageKinds = DamageRoom()},
               _initialized);
}

void RailgunComponent::Fields(Base::JsonFields& fields) {
    BalisticCannonComponent::Fields(fields);
    JSON_MEMBERS(fields, _MuzzleBulletDelay);
}

void TorpedoTurret::AssignShip(Ship& ship) {
    BalisticCannonComponent::AssignShip(ship);
    ship.MissileDamage += _DamageDatas.front().Dps;
}

} // namespace Quorvex
