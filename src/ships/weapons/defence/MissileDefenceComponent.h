#pragma once

#include "ships/weapons/Turret.h"

namespace Quorvex {

class Missile;

/// The base of point defence. It never searches: each missile that will hit its ship is offered once, at launch, and
/// the first free component takes it. Every engagement charges the ship's pool with that missile's damage.
class MissileDefenceComponent : public Turret {
public:
    void AssignShip(Ship& ship) override;
    void Use() override;
    void Disable() override;
    virtual void TargetMissile(Missile& missile);

    bool IsBusy() const { return _busy; }

protected:
    void FindTarget() override {}
    float GetBulletSpeed() const override { return 1; }
    /// One engagement.
    virtual Engine::Routine Coroutine_Use();

    void RemoveAmmo();
    bool IsMissileComing() const;

    Engine::Ref<Missile> _targetMissile;

private:
    bool _busy = false;
};

} // namespace Quorvex
