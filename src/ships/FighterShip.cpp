/*
 * Destroying a fighter spawns a half-scale explosion and removes its object, on the first call
 * only, as `MarkDestroyed` tells.
 */
#include "ships/FighterShip.h"

#include "data/GameDataManager.h"
#include "ships/effects/Explosions.h"

namespace Quorvex {

void FighterShip::DestroyShip() {
    constexpr float ExplosionScale = 0.5f;
    if (MarkDestroyed()) {
        Explosions::Spawn(GameDataManager::Instance->ShipExplosion, GetTransform().Position(), ExplosionScale);
        GetObject().Destroy();
    }
}

} // namespace Quorvex
