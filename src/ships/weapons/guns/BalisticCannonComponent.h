#pragma once

#include "ships/weapons/guns/GunTurret.h"

namespace Quorvex {

/// A gun that can have three salvos in the air. Its projectile decides whether it fires shells, plasma or slugs.
class BalisticCannonComponent : public GunTurret {
private:
    void OnStart() override;
};

/// A cannon that charges before each shot, and fires even at a ship that was destroyed meanwhile.
class RailgunComponent : public BalisticCannonComponent {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    Engine::Routine Coroutine_Shoot() override { return Coroutine_Salvo(_MuzzleBulletDelay); }

    float _MuzzleBulletDelay = 0;
};

/// A cannon that aims only at ships that still have armour.
class ArmorShredderComponent : public BalisticCannonComponent {
private:
    void FindTarget() override { FindTargetWithDefence(); }
};

/// A cannon whose first damage entry also counts towards the ship's missile damage.
class TorpedoTurret : public BalisticCannonComponent {
public:
    void AssignShip(Ship& ship) override;
};

} // namespace Quorvex
