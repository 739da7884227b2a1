#pragma once

#include "ships/weapons/Turret.h"
#include "ships/weapons/beams/Laser.h"

namespace Quorvex {

/// What lasers and healing beams share: a beam that opens on a point of a ship's hull, delivers its whole shot once
/// where it first meets the ship or its shield, and narrows away again.
class BeamTurret : public Turret {
public:
    void Fields(Base::JsonFields& fields) override;
    void BuildParts() override;
    void Disable() override;

    /// Whether the present shot reaches its target.
    bool WillHit = false;

protected:
    virtual bool RollHit(const Ship& ship) const = 0;
    virtual void Deliver(Ship& ship, Vector3 hitPoint) = 0;

    Engine::Ref<Laser> _Laser;

private:
    void OnStart() override { _initialized = true; }
    Engine::Routine Coroutine_Shoot() override;
    float GetBulletSpeed() const override;
    int ShotsPerSalvo() const override { return 1; }

    Engine::Routine Coroutine_Deliver(Engine::Ref<Ship> ship, Vector3 hitPoint);
    /// Turns the beam onto a point in the target's frame, and gives where it first meets that ship.
    std::optional<Vector3> Strike(Vector3 offset);
    /// A point one hull size above or below the target, from its centre.
    Vector3 ChooseMiss() const;

    LaserPulse _pulse;
};

} // namespace Quorvex
