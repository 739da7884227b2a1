/*
 * Carries a component's picture through a drag, setting CarriedComponent on the ship editor at the
 * start and clearing it on destruction.
 */
#include "building/ship/CarriedCopy.h"

#include "building/ship/ShipBuildManager.h"
#include "engine/ui/Graphic.h"

namespace Quorvex {

void CarriedCopy::PickUp(const ShipComponentData& component) {
    _copy->SetName("Carried");
    // Otherwise the picture, being under the pointer, could itself be hit in place of the slot
    // beneath.
    for (Engine::Graphic* graphic : _copy->GetAllInChildren<Engine::Graphic>()) {
        graphic->RaycastTarget = false;
    }
    ShipBuildManager::Instance->CarriedComponent = &component;
}

CarriedCopy::~CarriedCopy() {
    if (_copy) {
        _copy->GetTransform().SetLocalScale(0.0f);
        _copy->Destroy();
    }
    if (ShipBuildManager::Instance) {
        ShipBuildManager::Instance->CarriedComponent = nullptr;
    }
}

} // namespace Quorvex
