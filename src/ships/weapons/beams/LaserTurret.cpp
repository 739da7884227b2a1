/*
 * Switches the beam off before a new search for a target starts, and leaves the hit roll to the
 * turret and the damage to the ship.
 */
#include "ships/weapons/beams/LaserTurret.h"

#include "ships/Ship.h"
#include "ships/projectiles/Bullet.h"

namespace Quorvex {

void LaserTurret::FindTarget() {
    _Laser->SwitchOff();
    Turret::FindTarget();
}

bool LaserTurret::RollHit(const Ship& ship) const {
    return RollToHit(ship);
}

void LaserTurret::Deliver(Ship& ship, Vector3 hitPoint) {
    ship.TakeDamage(GetDamageDatas(), hitPoint, &GetTransform());
}

void ShieldShredderComponent::FindTarget() {
    _Laser->SwitchOff();
    FindTargetWithDefence();
}

} // namespace Quorvex
