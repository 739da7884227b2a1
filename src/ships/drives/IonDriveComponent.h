#pragma once

#include "ships/drives/SpeedBoostDrive.h"

namespace Quorvex {

/// A stream of ions drives the ship on for as long as it burns.
class IonDriveComponent : public SpeedBoostDrive {
public:
    Engine::Routine Coroutine_UseTest() override;

private:
    void StartEffects(Flight /*flight*/) override { PlayFlash(); }
    void StopEffects() override;
};

} // namespace Quorvex
