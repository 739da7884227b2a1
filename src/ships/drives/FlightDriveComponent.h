#pragma once

#include "engine/animation/Curve.h"
#include "ships/drives/FTLDriveComponent.h"

namespace Quorvex {

/// A drive whose jump is a flight out of the battle and back into it, near where the ship was heading, at `_Speed`
/// times `_SpeedCurve`. How the ship leaves and comes back, and what its two pauses `_DelayTime` and `_DelayToExit`
/// cover, is the subclass's.
class FlightDriveComponent : public FTLDriveComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    Point GetExitPoint() const override;

protected:
    float _Speed = 0;
    float _DelayTime = 0;
    float _DelayToExit = 0;
    Engine::Curve _SpeedCurve;
};

} // namespace Quorvex
