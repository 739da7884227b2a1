/*
 * Tests the player's ships up to the first invalid one and shows a single message however many
 * would fail; a player without ships passes.
 */
#include "battle/flow/ShipCheck.h"

#include "data/PersistentData.h"
#include "online/backend/PlayfabManager.h"

namespace Quorvex {

bool CheckOwnShips() {
    const auto& ships = PersistentData::Instance->AllPlayerData->PlayerDataPublic->PlayerShips;
    if (std::ranges::all_of(ships, [](const auto& ship) { return ship->IsShipValid(); })) {
        return true;
    }
    PlayfabManager::ShowMessage("Some ships not valid!",
                                "Some of your ships don't have valid configuration, please fix before continuing.");
    return false;
}

} // namespace Quorvex
