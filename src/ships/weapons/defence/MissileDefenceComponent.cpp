/*
 * Takes missiles offered through the ship's event, one at a time. TargetMissile marks this
 * component as busy and the missile as taken, then starts Coroutine_Use, which clears the busy
 * mark when the salvo is over. The subclasses' shooting routines call RemoveAmmo to charge the
 * ship's pool.
 */
#include "ships/weapons/defence/MissileDefenceComponent.h"

#include "ships/Ship.h"
#include "ships/projectiles/Missile.h"

namespace Quorvex {

void MissileDefenceComponent::AssignShip(Ship& ship) {
    // Not the turret's: what it deals to missiles is no part of the ship's damage totals.
    ShipComponent::AssignShip(ship);
    _initialized = false;
    FitTo(ship);
    ship.MissileDefenceAmmo += Data->GetStat(Stats::PointDefence);
    ship.MissileDefenceEvent.Add(this, &MissileDefenceComponent::TargetMissile);
}

void MissileDefenceComponent::Use() {
    ShipComponent::Use();
}

void MissileDefenceComponent::Disable() {
    Turret::Disable();
    _busy = false;
}

void MissileDefenceComponent::TargetMissile(Missile& missile) {
    // Tested before the busy mark, so an empty pool also takes the target from a running
    // engagement.
    if (_ownerShip->MissileDefenceAmmo <= 0) {
        _targetMissile = nullptr;
        _target = nullptr;
        return;
    }
    if (_busy || missile.IsTargetedByDefence || !GetObject().IsActive()) {
        return;
    }
    _busy = true;
    _target = missile.Body();
    _targetMissile = missile;
    missile.IsTargetedByDefence = true;
    StartRoutine(Coroutine_Use());
}

Engine::Routine MissileDefenceComponent::Coroutine_Use() {
    co_await RestartSalvo();
    _busy = false;
}

bool MissileDefenceComponent::IsMissileComing() const {
    return _targetMissile && _targetMissile->IsComing();
}

void MissileDefenceComponent::RemoveAmmo() {
    Ship& ship = *_ownerShip;
    if (ship.MissileDefenceAmmo <= 0 || !_targetMissile || _targetMissile->DamageDatas.empty()) {
        return;
    }
    const std::vector<DamageData>& entries = _targetMissile->DamageDatas;
    const auto warhead = std::ranges::find(entries, Stats::MissileDps, &DamageData::Type);
    // The empty list was ruled out above, so front() exists. With a first entry of 30 and a
    // MissileDps entry of 50 the charge is 50; without the latter it is 30.
    const float charge = (warhead != entries.end() ? *warhead : entries.front()).BulletDamage;
    ship.ChangeDefences(Stats::MissileDps, -charge, _targetMissile->GetTransform().Position());
    ship.OnTakeDamageEvent.Raise(ship);
}

} // namespace Quorvex
