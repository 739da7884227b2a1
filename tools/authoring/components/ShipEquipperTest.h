#pragma once

#include "data/PersistentData.h"
#include "ships/Ship.h"

namespace Quorvex::Authoring {

/// Assembles a build as a ship of the player's when it starts, and sends it to attack.
class ShipEquipperTest : public Engine::Component {
public:
    Engine::Ref<Ship> ship;
    std::shared_ptr<ShipData> shipData;

private:
    void OnStart() override {
        ship->AssignShipData(shipData, PersistentData::Instance->AllPlayerData->PlayerDataPublic,
                             [assembled = ship] { assembled->StartAttacking(); });
    }
};

} // namespace Quorvex::Authoring
