/*
 * Checks how a ship is put together from a build: hull, level, slots, components, engine flames
 * and side colours. Arena::Fit makes a build, Arena().Add or Add turns it into a ship, and
 * WaitForShips lets the components finish mounting, since they add their figures to the ship's
 * totals. Expected values are mostly computed from the catalogue, so tuning a component does not
 * break them. Faulty input is covered too: unknown hulls, components that never get ready or
 * cannot be loaded, and broken template files, some of it by altering catalogue entries or assets
 * before the ship is built.
 */
#include "tests/support/ArenaTest.h"

#include "base/Files.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Environment.h"
#include "ships/Field.h"
#include "ships/ShipAssets.h"
#include "ships/components/FighterBayComponent.h"
#include "ships/components/ShipComponent.h"
#include "ships/models/HullShape.h"
#include "ships/models/ShipDriveEffects.h"
#include "ships/models/ShipModel.h"

#include <gmock/gmock.h>

#include <set>

namespace Quorvex {
namespace {

using Drive::Arena;

class ShipAssembly : public ArenaTest {
protected:
    static const ShipComponentData& Entry(std::string_view name) {
        // The name must be in the catalogue, as the result of the search is dereferenced
        // unchecked.
        return *GameDataManager::Instance->FindComponent(GameDataManager::Instance->ComponentIDOf(name));
    }

    static float Stat(std::string_view name, Stats stat) { return Entry(name).GetStat(stat); }

    /// Health, armour, shields, evasion, power given and drawn, and mass.
    static std::array<float, 7> Totals(const Ship& ship) {
        // The expected array in ComponentsAddUpAndCountOnceAfterReequipping follows this order and
        // has to change with it.
        return {ship.Health,         ship.Armor,     ship.Shields, ship.Evasion,
                ship.AvailablePower, ship.UsedPower, ship.UsedMass};
    }
};

TEST_F(ShipAssembly, ComponentsAddUpAndCountOnceAfterReequipping) {
    const std::vector<std::string> fit{"Fission Reactor", "Overcharged Reactor", "Armor Plating",
                                       "Absorption Hull", "Force Field",         "Rocket Thruster"};
    // Adds in the order of the fit, as the comparison with the ship's floats is exact.
    const auto sum = [&](Stats stat) {
        float total = 0;
        for (const std::string& name : fit) {
            total += Stat(name, stat);
        }
        return total;
    };
    const auto build = Arena::Fit("Kestrel", fit);
    build->ShipLevel = 2;
    const auto& level = PersistentData::Instance->DataHolder.ShipUpgradeStats[2];
    // Components may cost health: the template's value plus the level's upgrade, less what they
    // take away.
    const float health = build->TemplateStats()->ShipHealth + level.HealthUpgrade - sum(Stats::HealthReduce);
    const std::array expected{health,
                              sum(Stats::Armor),
                              sum(Stats::Shields),
                              sum(Stats::Evasion),
                              sum(Stats::Power),
                              sum(Stats::PowerUsage),
                              sum(Stats::MassUsage)};

    Ship& ship = Arena().Add(0, build);
    WaitForShips();
    EXPECT_EQ(Totals(ship), expected);
    EXPECT_EQ(ship.StartHealth, health);
    // Goes by the number of slots in the build, whether or not anything is mounted in them.
    EXPECT_EQ(ship.AvailableMass, level.SlotMass * static_cast<float>(build->Fields.size()));
    EXPECT_FLOAT_EQ(ship.Components().front()->GetTransform().Scale().x, 0.015f);

    int finished = 0;
    ship.ReequipComponents([&] { ++finished; });
    Game().Step(2);
    EXPECT_EQ(finished, 1);
    // If the old components did not give back their share on removal, armour, shields and the rest
    // would now be doubled.
    EXPECT_EQ(Totals(ship), expected);
}

TEST_F(ShipAssembly, AuthoringReplacesTheSlotsOfAModelAndMountsNothing) {
    const Ship& fitted = Add(0, "Kestrel", {"Armor Plating"});
    Ship& ship = Ship::Build(Engine::Object::Create("Draft"));
    ship.AssignShipDataWithoutModel_Editor(fitted.ShipData, *fitted.ShipModel);

    EXPECT_EQ(ship.Health, fitted.Health);
    EXPECT_EQ(ship.AvailableMass, fitted.AvailableMass);
    // The build does name a component, so an empty list shows that authoring leaves mounting out.
    EXPECT_TRUE(ship.Components().empty());
    const auto& slots = ship.ShipData->Fields;
    ASSERT_EQ(ship.Fields.size(), slots.size());
    // The model handed over already carried slots; if they were kept beside the new ones, there
    // would be more than the build has.
    EXPECT_EQ(ship.ShipModel->GetObject().GetAllInChildren<Field>().size(), slots.size());
    EXPECT_EQ(ship.Fields.front()->GetObject().Name(), "FieldWeapon");
    EXPECT_EQ(ship.Fields.back()->GetTransform().LocalPosition(), slots.back().LocalPosition);
}

TEST_F(ShipAssembly, EvasionGoesByTheSlotMassOfLevelZero) {
    struct Case {
        std::size_t Slots;
        int Level;
        float Evasion;
        float Chance;
    };
    // Only level 0 gets a round figure, so that the level 3 case would differ if the ship's own
    // level were used.
    PersistentData::Instance->DataHolder.ShipUpgradeStats[0].SlotMass = 10;
    // Chance is evasion / (slots * level 0 slot mass): 10 / (4 * 10) = 0.25 at either level, 25 /
    // (5 * 10) = 0.5. Without slots the divisor would be zero, and the chance is 0.
    for (const Case& test : {Case{4, 0, 10, 0.25f}, {4, 3, 10, 0.25f}, {5, 0, 25, 0.5f}, {5, 0, 0, 0}, {0, 0, 9, 0}}) {
        const auto build = Arena::Fit("Kestrel");
        build->Fields.resize(test.Slots);
        build->ShipLevel = test.Level;
        build->RigidbodyMass = 0;
        Ship& ship = Arena().Add(0, build);
        WaitForShips();
        // Overwritten after mounting, so that the components' own evasion does not enter the sum.
        ship.Evasion = test.Evasion;
        EXPECT_EQ(ship.EvasionChance(), test.Chance) << test.Slots << " slots";
        // The build's mass of 0 does not reach the rigidbody, which gets 1.
        EXPECT_EQ(ship.Rigidbody->Mass, 1);
    }
}

TEST_F(ShipAssembly, ABuildOfAnUnknownHullOrLevelIsLeftOut) {
    const auto unknownLevel = Arena::Fit("Dart");
    unknownLevel->ShipLevel = 99;
    const auto unknownHull = Arena::Fit("Dart");
    unknownHull->TemplateID = "Dinghy";
    // The last of the three is a null build, which is refused like the other two.
    for (const auto& build : {unknownLevel, unknownHull, std::shared_ptr<ShipData>()}) {
        EXPECT_EQ(Ship::Spawn({}, Engine::Axis::Forward, build, Arena().Sides[0]), nullptr);
    }
    // A refused build must not leave a half-made ship on the list of all ships.
    EXPECT_TRUE(Ship::All().empty());
}

TEST_F(ShipAssembly, OverlappingMountsReportOnceEachWithTheLastComponent) {
    Ship& ship = Add(0, "Dart");
    // Dereferenced twice, once for the iterator and once for the handle it points to. The hull
    // must have a utility slot.
    Field& slot = **std::ranges::find(ship.Fields, FieldType::Utility,
                                      [](const auto& field) { return field->FieldData().FieldTypes; });
    std::vector<float> armourAtReport;
    // No step runs between the two rounds, so the second mount begins while the first is still
    // under way.
    for (const char* name : {"Armor Plating", "Nanite Hull"}) {
        slot.AssignedComponentData = &Entry(name);
        slot.Initialize(slot.ID, [&] { armourAtReport.push_back(ship.Armor); });
    }
    Game().Step(3);
    // Both callers hear back, but by then only the second component counts: the first never adds
    // its armour.
    EXPECT_EQ(armourAtReport, std::vector(2, Stat("Nanite Hull", Stats::Armor)));
    EXPECT_EQ(ship.ShipData->Fields[slot.ID].AssignedComponentDataIntegerID, Entry("Nanite Hull").ID);
    // The overtaken component must not leave its object behind in the slot.
    EXPECT_EQ(slot.GetObject().ChildCount(), 1);
}

// Stays unready, since it clears the flag and does nothing to set it again; a ship that waits for
// it has to give up by itself.
class NeverReady : public ShipComponent {
public:
    NeverReady() { _initialized = false; }
};

TEST_F(ShipAssembly, NoFaultyComponentHoldsUpTheShip) {
    const Engine::Template<ShipComponent> stuck(
        "Stuck", [](auto& object) -> ShipComponent& { return object.template Add<NeverReady>(); });
    Engine::Assets::Get().Add(Entry("Fission Reactor").ComponentPrefab, stuck);
    // The catalogue hands out const entries, so the cast is needed to point this one at an asset
    // that does not exist.
    const_cast<ShipComponentData&>(Entry("Armor Plating")).ComponentPrefab = "Components/Missing";
    // Both errors are part of the plan and are announced before the ship that causes them is
    // built.
    Game().Errors().Announce("AssetReference failed to load.", true);
    Game().Errors().Announce("Component not initialized Fission Reactor", true);

    const Ship& ship = Arena().Add(0, Arena::Fit("Dart", {"Fission Reactor", "Armor Plating"}));
    // Brackets the time a ship waits for its components: not ready after 4.9 s, ready by 5.2 s.
    Game().Wait(4.9f);
    EXPECT_FALSE(ship.IsInitialized());
    Game().Wait(0.3f);
    EXPECT_TRUE(ship.IsInitialized());
}

TEST_F(ShipAssembly, HitPointsAreSpreadEvenlyOverTheVertices) {
    struct Case {
        int Vertices;
        int Step;
        int Even;
    };
    // The steps match the vertex count over 20, rounded up: 45 / 20 = 2.25 gives 3, and 45 / 3 =
    // 15 points. With 7 vertices the step is 1 and each is used once.
    for (const Case& test : {Case{45, 3, 15}, {400, 20, 20}, {7, 1, 7}}) {
        std::vector<Engine::Vertex> vertices;
        for (int i = 0; i < test.Vertices; ++i) {
            // x carries the vertex's index, so a hit point tells which vertex it came from; y is 1
            // throughout.
            vertices.push_back({.Position = {i, 1, 0}});
        }
        const auto mesh = std::make_shared<Engine::Mesh>(vertices, std::vector<std::uint32_t>());
        const ShipModel& model = ShipModel::Build(Engine::Object::Create("Model"), {.Mesh = mesh, .OutlineMesh = mesh});
        Game().Step();
        for (int i = 0; i < test.Even; ++i) {
            EXPECT_EQ(model.HitPointsArray[i].x, i * test.Step);
        }
        // Even with fewer vertices than entries, the last entry must be a real vertex: one left at
        // zero would have y = 0.
        EXPECT_EQ(model.HitPointsArray.back().y, 1);
    }
}

TEST_F(ShipAssembly, AShipWithOnlyADriveStillHasFlames) {
    // The first ship gets the assets loaded, so that the second is built from ones already there.
    Add(0, "Dart", {"Warp Drive"});
    const Ship& fromLoadedAssets = Add(0, "Dart", {"Warp Drive"});
    EXPECT_EQ(fromLoadedAssets.ShipModel->ShipDriveEffects->DriveEffectTransforms[0]->GetObject().ChildCount(), 1);
}

TEST_F(ShipAssembly, EachSideWearsAShapeOfItsOwnAndItsColourInTheEnginesFlamesAndGlow) {
    const Ship& own = Add(0, "Kestrel", {"Rocket Thruster"});
    Ship& enemy = Add(1, "Halberd", {"Rocket Thruster", "Gunship Bay"}, {0, 0, 10});
    const auto mark = [](const Ship& ship) -> const Engine::SpriteRenderer& {
        const Engine::Object* object = ship.ShipModel->GetObject().FindDescendant("SideMark");
        EXPECT_TRUE(object != nullptr && object->IsActive());
        return *object->Get<Engine::SpriteRenderer>();
    };
    EXPECT_NE(own.ShipModel->SideColor(), enemy.ShipModel->SideColor());
    EXPECT_NE(mark(own).Paint.Shape, mark(enemy).Paint.Shape);
    // The cast gives both pointers the same type, without which the braced list would not compile.
    for (const Ship* ship : {&own, static_cast<const Ship*>(&enemy)}) {
        const Engine::Color side = ship->ShipModel->SideColor();
        // In the side's hue, but too dim to glow under bloom, which would swallow its dark rim.
        const Engine::Color tint = mark(*ship).Tint;
        EXPECT_LT(std::max({tint.R, tint.G, tint.B}), Engine::PostProcessVolume().BloomThreshold);
        // Equal products mean equal proportions, whatever the brightness: a side of (1, 0.5, 0.25)
        // and a tint of (0.6, 0.3, 0.15) give 0.6 * 0.5 = 0.3 * 1 here, and 0.15 * 0.5 = 0.3 *
        // 0.25 below.
        EXPECT_NEAR(tint.R * side.G, tint.G * side.R, 0.001f);
        EXPECT_NEAR(tint.B * side.G, tint.G * side.B, 0.001f);
        EXPECT_FALSE(mark(*ship).Paint.Additive) << "a mark that only adds light is lost on a bright planet";
        // Gathers the shapes over all nozzles. The comparison after the loop wants both flame and
        // glow, and nothing else.
        std::set<Engine::EffectShape> painted;
        for (const auto& nozzle : ship->ShipModel->ShipDriveEffects->DriveEffectTransforms) {
            for (const auto* sprite : nozzle->GetObject().GetAllInChildren<Engine::SpriteRenderer>()) {
                // Opacity is left out of the comparison, so flames may fade without failing it.
                EXPECT_EQ(sprite->Tint.WithAlpha(1), side.WithAlpha(1));
                painted.insert(sprite->Paint.Shape);
            }
        }
        EXPECT_EQ(painted, (std::set{Engine::EffectShape::Flame, Engine::EffectShape::Glow}));
    }

    Arena().Begin();
    enemy.ComponentsOf<FighterBayComponent>().front()->Use();
    Game().Wait(0.5f);
    // A launched fighter joins the same roster as the ships, and has to wear the mark of the side
    // that launched it.
    const auto fighter = std::ranges::find_if(Arena().AllShips, &ShipRoster::Entry::IsFighter);
    ASSERT_NE(fighter, Arena().AllShips.end());
    EXPECT_EQ(mark(*fighter->Ship).Paint.Shape, mark(enemy).Paint.Shape);

    enemy.DestroyShip();
    // The mark is still found under the model after the ship's end, but switched off.
    EXPECT_FALSE(enemy.ShipModel->GetObject().FindDescendant("SideMark")->IsActiveSelf());
}

TEST_F(ShipAssembly, BrokenTemplatesAreReportedByFileAndEntry) {
    const Base::Files::TemporaryFolder content;
    ASSERT_TRUE(Base::Files::EnsureWritableFolder(content.Path() + "/templates/components"));
    // Three entries with a different fault each: an unknown class, a value out of range, an
    // unknown prefab. One exception has to name them all, so loading must go on past the first bad
    // entry.
    ASSERT_TRUE(Base::Files::Write(content.Path() + "/templates/components/bad.json", R"({
        "A": {"Class": "Teapot"},
        "B": {"Class": "NaniteHullComponent", "OverTime": 0},
        "C": {"Class": "EnergyFieldComponent", "ShieldHitPrefab": "Confetti"}})"));
    using testing::ContainsRegex;
    EXPECT_THAT([&] { RegisterShipAssets(content.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(ContainsRegex("bad.json: A: .*Teapot"),
                                                                          ContainsRegex("bad.json: B: .*OverTime"),
                                                                          ContainsRegex("bad.json: C: .*Confetti"))));
}

} // namespace
} // namespace Quorvex
