#pragma once

#include "ships/weapons/defence/GunDefence.h"

namespace Quorvex {

/// Point defence that fires at least one salvo of bullets, and keeps firing while the missile is still coming.
class PointDefenceMinigunTurret : public GunDefence {
private:
    Engine::Routine Coroutine_Shoot() override;
};

} // namespace Quorvex
