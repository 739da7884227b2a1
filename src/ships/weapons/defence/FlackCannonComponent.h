#pragma once

#include "ships/weapons/defence/GunDefence.h"

namespace Quorvex {

/// Point defence that sends one whole salvo of bursting shells at a missile.
class FlackCannonComponent : public GunDefence {
private:
    Engine::Routine Coroutine_Shoot() override;
};

} // namespace Quorvex
