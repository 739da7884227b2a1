#include "ships/FighterShip.h"

#include "data/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "ships/effects/Explosions.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

void FighterShip::DestroyShip() {
    constexpr float ExplosionScale = 0.5f;
    if (MarkDestroyed()) {
        Explosions::Spawn(GameDataManager::Instance->ShipExplosion, GetTransform().Position(), ExplosionScale);
        GetObject().Destroy();
    }
}

void FighterShip::OnCreate() {
    OnShipModelSpawn.Add(this, &FighterShip::PassThroughHulls);
}

/// Fighters stay kinematic, so a solid one would shove its own carrier aside.
void FighterShip::PassThroughHulls() {
    if (ShipModel) {
        ShipModel->Collider->IsTrigger = true;
    }
}

} // namespace Quorvex
