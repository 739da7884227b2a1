/*
 * Checks how computer opponents are made: how strong the next one is, how its ships are fitted
 * out, and how a fleet is bought with command points and laid out on the grid. Many tests sweep
 * levels and fixed seeds and check rules that must hold for each fleet, while others compare a fit
 * written as a string of category digits. What a bot may mount comes from the player's unlocked
 * research, so tests set the level or the research before they ask for a fit.
 */
#include "battle/opponents/BotAutomaticConfigurator.h"
#include "battle/opponents/ProgressDifficulty.h"
#include "data/records/WorldLevelData.h"
#include "tests/support/RecordsTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Quorvex {
namespace {

using Configurator = BotAutomaticConfigurator;
using enum BotStrength;

class Opponents : public RecordsTest {
protected:
    // Levels count from 1, so the number of rows is also the highest level.
    static int TopLevel() { return static_cast<int>(Tables().LevelExperience.size()); }

    /// A hull of size class 1 outside the catalogue, with its weapon slots first.
    static ShipData HullWith(int weapons, int utilities) {
        ShipData hull{.SizeClass = 1};
        hull.Fields.insert(hull.Fields.end(), weapons, {.FieldTypes = FieldType::Weapon});
        hull.Fields.insert(hull.Fields.end(), utilities, {.FieldTypes = FieldType::Utility});
        hull.Fields.push_back({.FieldTypes = FieldType::DefenceSlot});
        hull.Fields.push_back({.FieldTypes = FieldType::Engines});
        return hull;
    }

    /// One digit for the category in each slot, and a dash for an empty one.
    static std::string Categories(const ShipData& ship) {
        std::string digits;
        for (const ShipData::ShipFieldData& field : ship.Fields) {
            digits += field.AssignedComponentData() ? std::to_string(field.AssignedComponentData()->CateogyID) : "-";
        }
        return digits;
    }

    // Full means that each slot but the defence slot holds a component of its own type that is not
    // a support one. A failed ASSERT returns only from this helper, so callers in a loop wrap it
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    static void ExpectFullFit(const ShipData& ship) {
        for (const ShipData::ShipFieldData& field : ship.Fields) {
            const ShipComponentData* component = field.AssignedComponentData();
            ASSERT_EQ(component == nullptr, field.FieldTypes == FieldType::DefenceSlot) << Categories(ship);
            ASSERT_TRUE(!component || (component->FieldType == field.FieldTypes && !component->SupportComponent));
        }
    }

    static void ExpectOnTheGridWithoutOverlap(const PlayerDataPublic& bot) {
        const Vector2 grid(Content().FleetGridWidth, Content().FleetGridHeight);
        std::set<std::pair<float, float>> cells;
        for (const ShipInFleetData& placed : bot.PlayerFleeets.at(0)->ShipsList) {
            const auto ship = placed.GetPlayerShipData(&bot)->ToShipData();
            const Vector2 size(ship->Width, ship->Height);
            // Positions give a ship's centre as seen from the centre of the grid. On a grid 5
            // wide, a ship 2 wide at x = -1.5 has its corner at -1.5 + (5 - 2) / 2 = 0.
            const Vector2 corner = Vector2(placed.LocalPosition) + (grid - size) / 2.0f;
            ASSERT_EQ(placed.LocalPosition.z, 0);
            // One comparison for two rules: a corner off the whole cells is changed by the floor,
            // and one outside the grid by the clamp.
            ASSERT_EQ(corner, glm::floor(glm::clamp(corner, Vector2(0), grid - size)));
            for (int cell = 0; cell < ship->Width * ship->Height; ++cell) {
                // Counts through the footprint row by row: cell 3 of a ship 2 wide is column 1,
                // row 1. The insertion fails if another ship already holds the cell.
                ASSERT_TRUE(cells.emplace(corner.x + cell % ship->Width, corner.y + cell / ship->Width).second);
            }
        }
    }
};

TEST(ProgressDifficulty, FollowsTheStageAndTheStreak) {
    struct Case {
        int Level;
        int Streak;
        ProgressDifficulty Expected;
    };
    constexpr int Threshold = 6;
    // The stage does not simply rise with the level: 16 is strong and 22 weak again. A streak acts
    // in steps: at level 0, 16 changes nothing, 17 makes the bot strong and 18 also sets the
    // second field, which level 13 reaches at 9 while still at medium strength.
    const Case cases[] = {{0, 0, {Weak}},         {9, 0, {Weak}},       {12, 0, {Weak}}, {13, 0, {Med}},
                          {15, 0, {Med}},         {16, 0, {Strong}},    {22, 0, {Weak}}, {13, 6, {Med}},
                          {13, 7, {Med}},         {13, 9, {Med, true}}, {0, 16, {Weak}}, {0, 17, {Strong}},
                          {0, 18, {Strong, true}}};
    for (const Case& test : cases) {
        EXPECT_EQ(ProgressDifficulty::For(test.Level, test.Streak, Threshold), test.Expected)
            << test.Level << " " << test.Streak;
    }
}

TEST_F(Opponents, AutoEquipFillsEveryHullValidlyWhateverHasBeenResearched) {
    for (int level = 1; level <= TopLevel(); ++level) {
        for (int seed = 0; seed < 8; ++seed) {
            // Each category is researched up to a level of its own; with the first seed, all the way.
            ReachLevel(level);
            Base::Random random(seed);
            for (const ResearchCateroryData& category : Content().ResearchCaterories) {
                const int reached = seed == 0 ? level : random.Range(1, level + 1);
                // Takes away what lies above the reached level in this category only, so the
                // categories end up researched unevenly.
                std::erase_if(Private().UnlockedResearchID, [&](int id) {
                    const ShipComponentData& component = *Content().FindComponent(id);
                    return component.CateogyID == category.ID && component.Level > reached;
                });
            }
            for (const ShipDataHolder& hull : Content().ShipTemplates) {
                ShipData ship = hull.Data;
                // The same ship is fitted again at each level, so AutoEquip also has to cope with
                // the components of the fit before.
                for (; Tables().HasShipLevel(ship.ShipLevel); ++ship.ShipLevel) {
                    SCOPED_TRACE(fmt::format("{} at {}, level {}, seed {}", ship.Name, ship.ShipLevel, level, seed));
                    Configurator::AutoEquip(ship, Private());
                    ASSERT_TRUE(ship.IsShipValid());
                    ASSERT_NO_FATAL_FAILURE(ExpectFullFit(ship));
                }
            }
        }
    }
}

TEST_F(Opponents, AutoEquipSharesSlotsAndLeavesEmptyWhatItCannotFill) {
    ReachLevel(1);
    const auto fit = [](int weapons, int utilities) {
        ShipData ship = HullWith(weapons, utilities);
        Configurator::AutoEquip(ship, Private());
        return Categories(ship);
    };
    // The four weapon slots get 1, 2, 3 and 3, the seven utility slots 7, 7, 4, 5, 5, 6 and 6, the
    // defence slot stays empty and the engine is 8.
    EXPECT_EQ(fit(4, 7), "12337745566-8");
    EXPECT_EQ(fit(1, 1), "37-8");
    std::erase(Private().UnlockedResearchID, Content().FindCategory(ComponentCategory::Energy)->FirstObjectID);
    // The slot whose category has nothing researched stays empty; it is not passed on to another
    // category.
    EXPECT_EQ(fit(3, 2), "1-377-8");
    Private().UnlockedResearchID = {999'999};
    // An id that the catalogue does not know gives no component, so even the engine slot is empty.
    EXPECT_EQ(fit(1, 3), "------");
}

TEST_F(Opponents, AutoEquipUpgradesUntilTheMassIsExactlyUsed) {
    const auto mass = [](int id) { return Content().FindComponent(id)->GetStat(Stats::MassUsage); };
    constexpr int Reactor = 701;
    constexpr int Light = 301;
    constexpr int Middle = 305;
    constexpr int Heavy = 310;
    Private().UnlockedResearchID = {Heavy, Reactor, Light, Middle};
    ShipData ship = HullWith(1, 1);
    for (const auto [spare, expected] : {std::pair{-1.0f, Light}, {0.0f, Middle}, {100.0f, Heavy}}) {
        // The mass allowed is SlotMass times the number of slots, so dividing by that number makes
        // the total come out at reactor plus middle weapon plus the spare. One short leaves the
        // light weapon, an exact match still takes the middle one, and 100 more pays for the heavy
        // one.
        Tables().ShipUpgradeStats[0].SlotMass = (mass(Reactor) + mass(Middle) + spare) / ship.Fields.size();
        Configurator::AutoEquip(ship, Private());
        EXPECT_EQ(ship.Fields[0].AssignedComponentDataIntegerID, expected);
    }
}

TEST_F(Opponents, BotsInCounterModeAnswerThePlayersFleet) {
    ReachLevel(1);
    const auto fit = [](BotStrength strength, const Configurator::CounterData& player) {
        return Categories(*Configurator::GetBot(HullWith(5, 7), strength, true, player, Private().UnlockedResearchID));
    };
    const Configurator::CounterData player{50, 30, 20, 0, 80, 20};
    // Medium and weak bots spread their five weapons 2, 2, 1 over the categories, while a strong
    // one puts all five into category 3. Each of these fits keeps two utility slots for category 7
    // and differs in the rest.
    EXPECT_EQ(fit(Med, player), "112237755556-8");
    EXPECT_EQ(fit(Strong, player), "333337755556-8");
    EXPECT_EQ(fit(Weak, player), "112237744446-8");
    // With nothing known of the player's fleet, medium strength too uses one weapon category only.
    EXPECT_EQ(fit(Med, {}), "333337766666-8");
    EXPECT_EQ(Categories(*Configurator::GetBot(HullWith(1, 1), Med, false, {}, {})), "----");
}

TEST_F(Opponents, LevelOrderLeavesEqualItemsWhereTheExchangeSortDoes) {
    const ShipComponentData a{.Level = 1}, b{.Level = 1}, c{.Level = 2}, d{.Level = 2};
    Configurator::ComponentList list{&a, &b, &c, &d};
    EXPECT_THAT(Configurator::SortList(list), testing::ElementsAre(&c, &d, &a, &b));
    list = {&a, &b, &c};
    // The items are told apart by address. Exchanging a with the higher c leaves c, b, a, where a
    // stable sort would give c, a, b; callers get this order for equal levels.
    EXPECT_THAT(Configurator::SortList(list), testing::ElementsAre(&c, &b, &a));
}

TEST_F(Opponents, FleetsKeepToTheBudgetAndLieOnTheGridAtEveryLevel) {
    AddToFleet(Starter());
    for (int level = 1; level <= TopLevel(); ++level) {
        ReachLevel(level);
        const int topTier =
            std::ranges::find(GameDataManager::Instance->ShipComponents, level, &ShipComponentData::Level)->Tier;
        for (int seed = 0; seed < 60; ++seed) {
            SCOPED_TRACE(fmt::format("level {}, seed {}", level, seed));
            Engine::Random() = Base::Random(seed);
            // Strength repeats every three seeds and counter mode every two, so the 60 seeds run
            // each of the six pairs ten times.
            const auto strength = static_cast<BotStrength>(seed % 3);
            const auto bot = PersistentData::Instance->GetBot();
            Configurator::GetBotFleetMatchStrength(*bot, strength, seed % 2 == 0);

            ASSERT_GE(bot->PlayerShips.size(), 2u);
            ASSERT_EQ(bot->PlayerFleeets.at(0)->ShipsList.size(), bot->PlayerShips.size());
            ASSERT_NO_FATAL_FAILURE(ExpectOnTheGridWithoutOverlap(*bot));
            int commandPoints = 0;
            for (const auto& build : bot->PlayerShips) {
                const auto ship = build->ToShipData();
                commandPoints += ship->CommandPoints();
                ASSERT_LE(ship->TemplateStats()->LevelUnlock, level);
                ASSERT_NO_FATAL_FAILURE(ExpectFullFit(*ship));
                // Strong bots are held to lower tiers in their first slot: with a top tier of 6
                // the limit is 6 / 2 + 1 = 4.
                const int tierLimit = strength == Strong ? topTier / 2 + 1 : topTier;
                ASSERT_LE(ship->Fields[0].AssignedComponentData()->Tier, tierLimit);
            }
            // The table of command points counts from 0 and levels from 1.
            ASSERT_LE(commandPoints, Tables().GetCommandPoints(level - 1));
        }
    }
}

TEST_F(Opponents, EveryFleetThatTheCommandPointsAllowFitsTheGrid) {
    // The cheapest hull of each footprint stands for the others. Larger classes are placed first.
    std::map<std::tuple<int, int, int>, const ShipData*, std::greater<>> cheapest;
    for (const auto& [hull] : Content().ShipTemplates) {
        // A reference into the map, so the assignment below stores the cheaper hull; a new
        // footprint starts out as null.
        const ShipData*& known = cheapest[{hull.SizeClass, hull.Width, hull.Height}];
        known = known && known->CommandPoints() <= hull.CommandPoints() ? known : &hull;
    }
    int misfits = 0;
    // Tries each sequence of hulls that the budget pays for and whose size classes never grow, and
    // counts the hulls that find no room. It is a std::function because it calls itself.
    const std::function<void(const Configurator::FleetGrid&, int, int)> addShips = [&](const auto& grid, int budget,
                                                                                       int largestClass) {
        for (const auto& [footprint, hull] : cheapest) {
            if (hull->SizeClass > largestClass || hull->CommandPoints() > budget) {
                continue;
            }
            // Each branch places its ship on a copy, so the next hull is tried on the grid as it
            // was.
            Configurator::FleetGrid next = grid;
            if (Configurator::GetPositionInFleet(*hull, next, true, 0).success) {
                addShips(next, budget - hull->CommandPoints(), hull->SizeClass);
            } else {
                ++misfits;
            }
        }
    };
    // Starts from an empty grid with the largest budget in the table and no limit on the first
    // size class.
    addShips(Configurator::FleetGrid(Content().FleetGridWidth, std::vector<bool>(Content().FleetGridHeight)),
             std::ranges::max(Tables().CommandPointsList), std::numeric_limits<int>::max());
    EXPECT_EQ(misfits, 0);
}

TEST_F(Opponents, DrawsACopyOfEachHullOfASizeClass) {
    std::set<std::string> expected;
    for (const auto& [hull] : Content().ShipTemplates) {
        if (hull.SizeClass == 2) {
            expected.insert(hull.TemplateID);
        }
    }
    std::set<std::string> drawn;
    for (int draw = 0; draw < 100; ++draw) {
        // The sets can match only if each hull turns up within 100 draws. With four hulls drawn
        // evenly, a given one would be missed with a chance of 0.75 to the power of 100, about 3
        // in 10 million million.
        drawn.insert(Configurator::GetShipData(2)->TemplateID);
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(Configurator::GetShipData(2)->Name, "New Ship");
    // A size class without hulls gives null, so callers have to check.
    EXPECT_FALSE(Configurator::GetShipData(99));
}

TEST_F(Opponents, AWeakBotLeavesOutItsLastHullOnlyOfThreeOrMore) {
    Content().ShipTemplates = {{Starter()}};
    const auto shipsFor = [](int hulls, BotStrength strength) {
        // One point short of another ship, so exactly `hulls` fit: at a cost of 10, two hulls get
        // 3 * 10 - 1 = 29 points.
        Tables().CommandPointsList = {(hulls + 1) * Starter().CommandPoints() - 1};
        const auto bot = PersistentData::Instance->GetBot();
        Configurator::GetBotFleetMatchStrength(*bot, strength, false);
        return bot->PlayerFleeets.at(0)->ShipsList.size();
    };
    EXPECT_EQ(shipsFor(0, Weak), 0u);
    EXPECT_EQ(shipsFor(2, Weak), 2u);
    // Three are affordable and the weak bot drops one; with two it keeps both, so a fleet is not
    // cut below two.
    EXPECT_EQ(shipsFor(3, Weak), 2u);
    EXPECT_EQ(shipsFor(3, Med), 3u);
}

TEST_F(Opponents, MissionFleetsAreAppendedAndKeepShipsThatFindNoRoom) {
    Content().FleetGridWidth = 1;
    // The grid is one column, just as high as the starter hull, so the first ship uses it up.
    Content().FleetGridHeight = Starter().Height;
    const ShipData* hulls[] = {&Starter()};
    PlayerDataPublic bot;
    Configurator::CreateMissionMissionBotFleetSpecific(bot, "First", 1, Weak, 5, hulls, {0, 0}, Content());
    Configurator::CreateMissionMissionBotFleet(bot, "Second", 3, Weak, 2, hulls, {2, 2}, Content());

    ASSERT_EQ(bot.PlayerFleeets.size(), 2u);
    EXPECT_EQ(bot.PlayerFleeets[0]->ShipsList.size(), 1u);
    const auto& placed = bot.PlayerFleeets[1]->ShipsList;
    EXPECT_EQ(placed.at(0).LocalPosition, Vector3(0));
    // The second ship found no room, yet it is kept in the fleet and set down at y = 1 instead of
    // being dropped.
    EXPECT_EQ(placed.at(1).LocalPosition.y, 1);
    const auto ship = placed[1].GetPlayerShipData(&bot)->ToShipData();
    EXPECT_EQ(ship->ShipLevel, 2);
    ExpectFullFit(*ship);
}

TEST_F(Opponents, CachesTenOpponentsAheadEvenBeforeTheNamesAreParsed) {
    ReachLevel(1);
    Private().ProgressLevel = 4;
    PersistentData& run = *PersistentData::Instance;
    run.CreateWorldDatas();

    // From progress level 4, ten opponents ahead are the worlds 4 to 13, so 14 must not be there
    // yet.
    EXPECT_FALSE(run.GetSavedWorldData("World14"));
    ASSERT_TRUE(run.GetSavedWorldData("World13"));
    const PlayerDataPublic& bot = *run.WorldLevelData->PlayerDataPublic;
    // Without parsed names the bot is called Player and four digits, and its country stays empty.
    EXPECT_THAT(bot.PlayerName, testing::MatchesRegex("Player[0-9]{4}"));
    EXPECT_EQ(bot.PlayerFleeets.at(0)->FleetName, bot.PlayerName + "'s Fleet");
    EXPECT_EQ(bot.PlayerShips.at(0)->Name, "New Ship");
    EXPECT_TRUE(bot.CountryCode.empty());
}

} // namespace
} // namespace Quorvex
