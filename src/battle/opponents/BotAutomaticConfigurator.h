#pragma once

#include "base/Vector.h"
#include "data/records/PlayerDataPublic.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quorvex {

struct PlayerData;

/// Makes the opponents that are no real players, and fits ships: those of bots, and the player's on request.
/// Bots are not held to the power and mass rule. Where a list or a category has nothing to offer, slots stay empty.
class BotAutomaticConfigurator {
public:
    using ComponentList = std::vector<const ShipComponentData*>;
    using FieldList = std::span<ShipData::ShipFieldData* const>;
    /// Columns of cells; true is occupied.
    using FleetGrid = std::vector<std::vector<bool>>;

    /// The sums over the player's fleet that a bot in counter mode answers.
    struct CounterData {
        float armorData = 0;
        float shieldsData = 0;
        float pointDefenceData = 0;
        float ballisticsData = 0;
        float energyData = 0;
        float missileData = 0;
    };

    struct GetPositionInFleetResult {
        bool success = false;
        Vector3 position{0};
    };

    /// Replaces the bot's ships and fleets by one fleet, matched to the local player's level and research.
    static void GetBotFleetMatchStrength(PlayerDataPublic& botPlayer, BotStrength botStrength, bool counter);

    /// Appends a fleet of `shipCount` hulls drawn from the list, and makes them the bot's ships. Ship levels are
    /// drawn from `shipUpgradeRange`, both ends included.
    static void CreateMissionMissionBotFleet(PlayerDataPublic& bot, const std::string& fleetName, int botLevel,
                                             BotStrength botStrength, int shipCount,
                                             std::span<const ShipData* const> templatesAvailable,
                                             Vector2Int shipUpgradeRange, const Catalogue& catalogue);
    /// The same with the first `shipCount` hulls of the list.
    static void CreateMissionMissionBotFleetSpecific(PlayerDataPublic& bot, const std::string& fleetName, int botLevel,
                                                     BotStrength botStrength, int shipCount,
                                                     std::span<const ShipData* const> templatesAvailable,
                                                     Vector2Int shipUpgradeRange, const Catalogue& catalogue);

    /// Places on the grid, at random first; once a ship has found no room, each takes the first free spot.
    static std::vector<ShipInFleetData> Place(const std::vector<std::shared_ptr<PlayerShipData>>& ships,
                                              const Catalogue& catalogue);
    /// Picks a free spot for the ship's footprint, at random or the first, and marks it occupied.
    static GetPositionInFleetResult GetPositionInFleet(const ShipData& shipData, FleetGrid& fleetGrid,
                                                       bool firstAvailable, float height);
    static bool PositionValid(const ShipData& shipData, const FleetGrid& fleetGrid, int x, int y);
    /// A copy of a random hull of the size class; null when there is none.
    static std::shared_ptr<ShipData> GetShipData(int sizeClass);

    /// A named build of the hull, fitted by `GetBot`.
    static std::shared_ptr<PlayerShipData> GetPlayerBot(const ShipData& playerShip, BotStrength botStrength,
                                                        bool counter, const CounterData& counterData,
                                                        std::span<const int> unlockedResearch);
    /// A copy of the hull that carries the best of each category among the given component ids.
    static std::shared_ptr<ShipData> GetBot(const ShipData& playerShip, BotStrength botStrength, bool counter,
                                            const CounterData& counterData, std::span<const int> unlockedResearch);
    /// A build from all that bots may use at `botLevel`. The strength has no effect.
    static std::shared_ptr<PlayerShipData> GetMissionBot(const ShipData& shipTemplate, BotStrength botStrength,
                                                         int botLevel, Vector2Int shipUpgradeLvl,
                                                         const Catalogue& catalogue);

    /// Refits every slot from the player's research, as high as the ship's power and mass allow.
    static void AutoEquip(ShipData& shipData, const PlayerData& player);
    /// One category's turn in a pass of `AutoEquip`: puts `components[index]` into `count` slots from the cursor.
    /// `stop` then tells whether a limit was met; it is left alone when the index is below 0.
    static void InitializeField(FieldList fields, float& usedPower, float& usedMass, float availablePower,
                                float availableMass, int& cursor, const ComponentList& components, int count, int index,
                                bool& stop);
    /// Highest `Level` first. Of several with the highest, the one that came first stays first.
    static ComponentList& SortList(ComponentList& components);
};

} // namespace Quorvex
