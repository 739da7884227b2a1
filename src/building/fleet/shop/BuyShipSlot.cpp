/*
 * Records its slot's index for the shop's purchase to read, then loads that scene.
 */
#include "building/fleet/shop/BuyShipSlot.h"

#include "core/loading/SceneLoader.h"
#include "data/PersistentData.h"

namespace Quorvex {

void BuyShipSlot::Button_BuyShip() {
    PersistentData::Instance->ActiveSlotIndex = SlotIndex;
    SceneLoader::LoadScene(SceneNames::ShipShop);
}

} // namespace Quorvex
