/*
 * Builds bot fleets, either matched to the local player or made to the orders of a mission. A
 * matched fleet starts from a command point budget, which Compose spends on hulls; a pool of
 * components is then chosen by strength, and each hull becomes a build. Mission fleets start from
 * given templates instead. Both ways end in Field, which has Place lay the ships out on a grid and
 * stores builds and fleet in the bot's record.
 */
#include "battle/opponents/BotAutomaticConfigurator.h"

#include "base/Guid.h"
#include "base/NumberFormat.h"
#include "battle/opponents/ExchangeSort.h"
#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/AllPlayerData.h"
#include "engine/scene/World.h"

#include <map>

// Whole fleets: which hulls, with what to choose from, and where. BotAutomaticConfiguratorFitting.cpp fills the slots.
namespace Quorvex {
namespace {

using Configurator = BotAutomaticConfigurator;
using Builds = std::vector<std::shared_ptr<PlayerShipData>>;

// Ends the drawing when hulls cost no command points and so never use up the budget.
constexpr int MaxPicks = 1000;
constexpr int PlacementAttempts = 1000;
/// Ships that find no room in any attempt fly below the others.
constexpr float FallbackHeight = -2;

// Needs a count of at least 1; the callers make sure that their list is not empty.
int DrawIndex(std::size_t count) {
    return Engine::Random().Range(0, static_cast<int>(count));
}

// Adds up the defences and the damage of the player's first fleet. Without a fleet all sums stay
// zero, and ships whose build or data cannot be found are passed over.
Configurator::CounterData SumFleet(const PlayerDataPublic& player) {
    Configurator::CounterData sums;
    if (player.PlayerFleeets.empty()) {
        return sums;
    }
    for (const ShipInFleetData& placed : player.PlayerFleeets.front()->ShipsList) {
        const auto build = placed.GetPlayerShipData(&player);
        const auto ship = build ? build->ToShipData() : nullptr;
        if (!ship) {
            continue;
        }
        for (const ShipData::ShipFieldData& field : ship->Fields) {
            if (const ShipComponentData* component = field.AssignedComponentData()) {
                const auto stat = [&](Stats kind) { return component->GetStat(kind); };
                sums.armorData += stat(Stats::Armor);
                sums.shieldsData += stat(Stats::Shields);
                sums.pointDefenceData += stat(Stats::PointDefence);
                // Damage done by fighters counts with the ship's own damage of the same kind.
                sums.ballisticsData += stat(Stats::BallisticDps) + stat(Stats::FighterBallisticDps);
                sums.energyData += stat(Stats::EnergyDps) + stat(Stats::FighterEnergyDps);
                sums.missileData += stat(Stats::MissileDps) + stat(Stats::FighterMissilesDps);
            }
        }
    }
    return sums;
}

// The result points into the catalogue, so its templates must not be changed while the list is in
// use. Hulls without template stats are left out.
std::vector<const ShipData*> EligibleHulls(const Catalogue& catalogue, int botLevel) {
    std::vector<const ShipData*> hulls;
    for (const ShipDataHolder& hull : catalogue.ShipTemplates) {
        const TemplateShipStatsData* stats = hull.Data.TemplateStats();
        if (stats && stats->LevelUnlock <= botLevel) {
            hulls.push_back(&hull.Data);
        }
    }
    return hulls;
}

// Takes the candidates by value, because hulls that cost too much are struck off while drawing.
// With a budget of 5 and hulls at 8 and 3, drawing the 8 removes it and the next draw gives the 3.
// Null means that nothing fits.
const ShipData* PickHull(std::vector<const ShipData*> candidates, int budget) {
    while (!candidates.empty()) {
        const int index = DrawIndex(candidates.size());
        if (candidates[index]->CommandPoints() <= budget) {
            return candidates[index];
        }
        candidates.erase(candidates.begin() + index);
    }
    return nullptr;
}

/// Random hulls until the budget holds no more, largest first.
std::vector<const ShipData*> Compose(const std::vector<const ShipData*>& eligible, int budget) {
    std::vector<const ShipData*> composition;
    while (std::ssize(composition) < MaxPicks) {
        // Each pick starts from the full list again, so a hull can appear several times. Hulls at
        // 4 and a budget of 10 give two ships and leave 2 unspent.
        const ShipData* hull = PickHull(eligible, budget);
        if (!hull) {
            break;
        }
        composition.push_back(hull);
        budget -= hull->CommandPoints();
    }
    // The order matters to the callers: the last hull is the smallest, which a weak bot gives up,
    // and large ships are placed while the grid is still empty.
    ExchangeSortDescending(composition, &ShipData::SizeClass);
    return composition;
}

/// Everything up to the middle between the player's lowest and highest tier.
std::vector<int> StrongPool(const Catalogue& catalogue, const PlayerData& player) {
    constexpr int AboveEveryTier = 100000;
    int lowest = AboveEveryTier;
    int highest = 0;
    for (const int id : player.UnlockedResearchID) {
        if (const ShipComponentData* component = catalogue.FindComponent(id)) {
            lowest = std::min(lowest, component->Tier);
            highest = std::max(highest, component->Tier);
        }
    }
    // For tiers 1 and 4 the half distance of 1.5 rounds to 2, so the limit is 3; for 1 and 6 it is
    // 2.5, which also rounds to 2 and gives 3.
    const int limit = lowest + Base::RoundHalfToEven((highest - lowest) * 0.5);
    std::vector<int> pool;
    for (const ShipComponentData& component : catalogue.ShipComponents) {
        if (component.UseableByBots && component.Tier <= limit) {
            pool.push_back(component.ID);
        }
    }
    return pool;
}

/// The highest tier that the player has in each category, dealt out among the categories at random.
std::map<int, int> DealTiers(const Catalogue& catalogue, const PlayerData& player) {
    struct Reached {
        int Category = 0;
        int Tier = 0;
    };
    // One entry for each category researched, holding its highest tier.
    std::vector<Reached> deck;
    for (const int id : player.UnlockedResearchID) {
        const ShipComponentData* component = catalogue.FindComponent(id);
        if (!component) {
            continue;
        }
        if (const auto known = std::ranges::find(deck, component->CateogyID, &Reached::Category); known != deck.end()) {
            known->Tier = std::max(known->Tier, component->Tier);
        } else {
            deck.push_back({component->CateogyID, component->Tier});
        }
    }
    std::map<int, int> limits;
    for (const ResearchCateroryData& category : catalogue.ResearchCaterories) {
        // When the player has researched fewer categories than the table lists, the later ones get
        // no limit.
        if (deck.empty()) {
            break;
        }
        // Each entry is dealt once. Tiers 5 and 2 may therefore change places between two
        // categories, which gives the bot the player's level of research with other strengths.
        const int index = DrawIndex(deck.size());
        limits[category.ID] = deck[index].Tier;
        deck.erase(deck.begin() + index);
    }
    return limits;
}

// A component needs a limit for its category, so categories that were dealt none add nothing.
// Unlike StrongPool, this also holds components to the bot's level.
std::vector<int> DealtPool(const Catalogue& catalogue, const PlayerData& player, int botLevel) {
    const std::map<int, int> limits = DealTiers(catalogue, player);
    std::vector<int> pool;
    for (const ShipComponentData& component : catalogue.ShipComponents) {
        const auto limit = limits.find(component.CateogyID);
        if (component.UseableByBots && component.Level <= botLevel && limit != limits.end() &&
            component.Tier <= limit->second) {
            pool.push_back(component.ID);
        }
    }
    return pool;
}

/// Makes the builds the bot's ships, and appends their fleet.
void Field(PlayerDataPublic& bot, const std::string& fleetName, Builds ships, const Catalogue& catalogue) {
    auto fleet = std::make_shared<FleetConfigurationData>();
    fleet->FleetName = fleetName;
    fleet->UniqueID = Base::NewGuid();
    // Has to come before the move below, which leaves `ships` without its builds.
    fleet->ShipsList = Configurator::Place(ships, catalogue);
    bot.PlayerShips = std::move(ships);
    // The ships are replaced but the fleet is appended, so a caller that wants a single fleet
    // clears the list first.
    bot.PlayerFleeets.push_back(std::move(fleet));
}

} // namespace

// The budget comes from the local player's level, while the hulls are limited by the bot's own
// level, which must be set beforehand along with its name.
void Configurator::GetBotFleetMatchStrength(PlayerDataPublic& botPlayer, BotStrength botStrength, bool counter) {
    const Catalogue& catalogue = *GameDataManager::Instance;
    const AllPlayerData& local = *PersistentData::Instance->AllPlayerData;
    const int budget = PersistentData::Instance->DataHolder.GetCommandPoints(local.PlayerDataPublic->Level - 1);
    const CounterData counterData = SumFleet(*local.PlayerDataPublic);

    std::vector<const ShipData*> hulls = Compose(EligibleHulls(catalogue, botPlayer.Level), budget);
    // Relies on the order of the BotStrength values: Strong and anything above it use the tier
    // limit, anything below it the dealt tiers.
    const std::vector<int> pool = botStrength >= BotStrength::Strong
                                      ? StrongPool(catalogue, local.PlayerData)
                                      : DealtPool(catalogue, local.PlayerData, botPlayer.Level);
    // Drops the smallest hull, but never goes below two: three hulls become two, and two stay.
    if (botStrength == BotStrength::Weak && hulls.size() > 2) {
        hulls.pop_back();
    }
    Builds ships;
    for (const ShipData* hull : hulls) {
        ships.push_back(GetPlayerBot(*hull, botStrength, counter, counterData, pool));
    }
    botPlayer.PlayerFleeets.clear();
    Field(botPlayer, Localization::Format("{0}'s Fleet", botPlayer.PlayerName), std::move(ships), catalogue);
}

// Draws the templates with repetition and leaves the building to the specific variant. Without
// templates the fleet has no ships.
void Configurator::CreateMissionMissionBotFleet(PlayerDataPublic& bot, const std::string& fleetName, int botLevel,
                                                BotStrength botStrength, int shipCount,
                                                std::span<const ShipData* const> templatesAvailable,
                                                Vector2Int shipUpgradeRange, const Catalogue& catalogue) {
    std::vector<const ShipData*> drawn;
    for (int i = 0; i < shipCount && !templatesAvailable.empty(); ++i) {
        drawn.push_back(Engine::Random().Pick(templatesAvailable));
    }
    CreateMissionMissionBotFleetSpecific(bot, fleetName, botLevel, botStrength, shipCount, drawn, shipUpgradeRange,
                                         catalogue);
}

void Configurator::CreateMissionMissionBotFleetSpecific(PlayerDataPublic& bot, const std::string& fleetName,
                                                        int botLevel, BotStrength botStrength, int shipCount,
                                                        std::span<const ShipData* const> templatesAvailable,
                                                        Vector2Int shipUpgradeRange, const Catalogue& catalogue) {
    Builds ships;
    // Uses the templates in the order given and stops at the shorter of the two counts: five ships
    // asked of three templates make three.
    for (int i = 0; i < shipCount && i < std::ssize(templatesAvailable); ++i) {
        ships.push_back(GetMissionBot(*templatesAvailable[i], botStrength, botLevel, shipUpgradeRange, catalogue));
    }
    Field(bot, fleetName, std::move(ships), catalogue);
}

// Gives each build a position, in the order of the builds. An attempt starts from an empty grid
// and is given up at the first ship without room; ships still unplaced after the last attempt are
// added one by one.
std::vector<ShipInFleetData> Configurator::Place(const Builds& ships, const Catalogue& catalogue) {
    std::vector<ShipInFleetData> placed;
    FleetGrid grid;
    bool firstAvailable = false;
    const auto findSpot = [&](float height) {
        // The number of ships placed is also the index of the next build, which keeps both lists
        // in step. Each build's template has to be in the catalogue.
        const ShipData& next = *catalogue.FindTemplate(ships[placed.size()]->TemplateID);
        return GetPositionInFleet(next, grid, firstAvailable, height);
    };
    const auto placeNext = [&](Vector3 position) { placed.push_back({position, ships[placed.size()]->UniqueID}); };

    for (int attempt = 0; attempt < PlacementAttempts && placed.size() < ships.size(); ++attempt) {
        // Indexed by column, then row. The spots of a failed attempt must be cleared together with
        // the list of placed ships.
        grid.assign(catalogue.FleetGridWidth, std::vector<bool>(catalogue.FleetGridHeight));
        placed.clear();
        while (placed.size() < ships.size()) {
            const auto spot = findSpot(0);
            if (!spot.success) {
                // The first attempt scatters the ships; after a failure the later ones take the
                // first free corner, which packs them more tightly.
                firstAvailable = true;
                break;
            }
            placeNext(spot.position);
        }
    }
    while (placed.size() < ships.size()) {
        // The success flag is not looked at here, so each remaining ship gets an entry and the
        // loop ends.
        placeNext(findSpot(FallbackHeight).position);
    }
    return placed;
}

// Finds a free rectangle for the ship, marks it as taken in the grid and returns its middle. When
// there is no room, the grid stays as it was and the position is random.
Configurator::GetPositionInFleetResult Configurator::GetPositionInFleet(const ShipData& shipData, FleetGrid& fleetGrid,
                                                                        bool firstAvailable, float height) {
    const Vector2Int gridSize(fleetGrid.size(), fleetGrid.empty() ? 0 : fleetGrid.front().size());
    std::vector<Vector2Int> candidates;
    for (int x = 0; x < gridSize.x; ++x) {
        for (int y = 0; y < gridSize.y; ++y) {
            // Columns are the outer loop, so the first candidate has the lowest x and, among
            // those, the lowest y.
            if (PositionValid(shipData, fleetGrid, x, y)) {
                candidates.emplace_back(x, y);
            }
        }
    }
    const Vector2 centre = Vector2(gridSize) / 2.0f;
    if (candidates.empty()) {
        const float x = Engine::Random().Range(-centre.x, centre.x);
        const float z = Engine::Random().Range(-centre.x, centre.x);
        return {false, {x, 1, z}};
    }

    const Vector2Int drawn = Engine::Random().Pick(candidates);
    const Vector2Int corner = firstAvailable ? candidates.front() : drawn;
    for (int x = 0; x < shipData.Width; ++x) {
        for (int y = 0; y < shipData.Height; ++y) {
            fleetGrid[corner.x + x][corner.y + y] = true;
        }
    }
    // Moves the origin from the grid's corner to its centre. On a 10 by 10 grid, a 2 by 3 ship at
    // corner (4, 6) gets 4 + 1 - 5 = 0 and 6 + 1.5 - 5 = 2.5.
    return {true, Vector3(Vector2(corner) + Vector2(shipData.Width, shipData.Height) / 2.0f - centre, height)};
}

bool Configurator::PositionValid(const ShipData& shipData, const FleetGrid& fleetGrid, int x, int y) {
    for (int column = x; column < x + shipData.Width; ++column) {
        for (int row = y; row < y + shipData.Height; ++row) {
            const bool inside =
                column >= 0 && column < std::ssize(fleetGrid) && row >= 0 && row < std::ssize(fleetGrid[column]);
            // The bounds are tested first, so a cell outside the grid is not read.
            if (!inside || fleetGrid[column][row]) {
                return false;
            }
        }
    }
    return true;
}

// Returns a copy, so that changes made to it do not reach the catalogue's template, or null when
// no hull has that size class.
std::shared_ptr<ShipData> Configurator::GetShipData(int sizeClass) {
    std::vector<const ShipData*> hulls;
    for (const ShipDataHolder& hull : GameDataManager::Instance->ShipTemplates) {
        if (hull.Data.SizeClass == sizeClass) {
            hulls.push_back(&hull.Data);
        }
    }
    return hulls.empty() ? nullptr : Engine::Random().Pick(hulls)->GetCopy();
}

} // namespace Quorvex
