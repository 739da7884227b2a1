#pragma once

#include "ships/Ship.h"
#include "ships/components/ShipComponent.h"
#include "ships/effects/DrivePlume.h"

namespace Quorvex {

/// Makes the ship faster and harder to hit. The best thruster gives the engines their look and their sound.
class ThrusterComponent : public ShipComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    void AssignShip(Ship& ship) override;

    float MoveSpeed = 0;
    float TurnSpeed = 0;
    /// Of the trails.
    Engine::Color Color;
    DrivePlume DriveEffectPrefab;

private:
    bool IsOutranked(const Ship& ship) const;

    SoundReference _Clip;
    float _Volume = 1;
};

} // namespace Quorvex
