/*
 * Turns lists of ship builds into fleets and starts a battle between two of them. Each build
 * becomes a ship on a side's public records and a place in that side's formation. Launch does this
 * for the player and for a bot, and only then lets the scene create its world.
 */
#include "tools/drive/StagedBattle.h"

#include "battle/flow/BattleSceneManager.h"
#include "data/PersistentData.h"
#include "tools/drive/Arena.h"

namespace Quorvex::Drive::StagedBattle {

Builds MixedFleet(int ships) {
    const std::array hulls{"Halberd", "Corsair", "Kestrel", "Manta", "Pike", "Bulwark"};
    Builds builds;
    for (int i = 0; i < ships; ++i) {
        // The hulls come round again after the sixth: ship 6 is a Halberd like ship 0.
        builds.push_back(Arena::Fit(hulls[static_cast<std::size_t>(i) % hulls.size()],
                                    {"Autocannon", "Pulse Laser", "Missile Launcher", "Fusion Reactor V",
                                     "Armor Plating", "Bubble Shield", "Guard Gun", "Rocket Thruster"}));
    }
    return builds;
}

void GiveFleet(PlayerDataPublic& side, const Builds& builds) {
    constexpr int PerRow = 4;
    constexpr Vector2 Spacing(2.5f, 3.5f);
    auto fleet = std::make_shared<FleetConfigurationData>();
    side.PlayerShips.clear();
    for (int i = 0; const auto& build : builds) {
        // A new ship for this side, so that one list of builds can serve both sides.
        auto ship = std::make_shared<PlayerShipData>(*build);
        ship->AssignedComponentIntegerIDs = build->ComponentIDs();
        // The four columns lie evenly about x = 0, and the rows run downwards: ship 0 stands at
        // (-3.75, 3.5), ship 5 at (-1.25, 0).
        const Vector2 place = (Vector2(i % PerRow, -(i / PerRow)) + Vector2(-1.5f, 1.0f)) * Spacing;
        // The formation names the ship by its ID, which has to be read before the move below
        // empties `ship`.
        fleet->ShipsList.push_back({.LocalPosition = Vector3(place, 0.0f), .ShipDataUniqueID = ship->UniqueID});
        side.PlayerShips.push_back(std::move(ship));
        ++i;
    }
    side.PlayerFleeets = {fleet};
}

void Launch(BattleSceneManager& mode, const Builds& own, const Builds& enemy) {
    PersistentData& data = *PersistentData::Instance;
    data.BattlePlayerData = data.AllPlayerData->PlayerDataPublic;
    data.EnemyData = data.GetBot();
    GiveFleet(*data.BattlePlayerData, own);
    GiveFleet(*data.EnemyData, enemy);
    data.GameModeObject = mode;
    mode.InstantiateWorld();
}

} // namespace Quorvex::Drive::StagedBattle
