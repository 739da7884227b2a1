/*
 * Checks how a ship loses and regains health, armour, shields and point defence, and what the
 * scene shows of it. The fixture builds a ship with round values, feeds it lists of amounts
 * through TakeDamage and RepairDamage, and compares its four pools as one array. Later tests
 * follow a ship from zero health until its wreck is cleared away, and count the visible children
 * of shield objects after hits. Those effects run on game time, so the waits between checks are
 * part of what is tested.
 */
#include "tests/support/ArenaTest.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "ships/models/ShipModel.h"
#include "ships/shields/ShieldCompnent.h"

namespace Quorvex {
namespace {

using enum Stats;
using Entries = std::vector<std::pair<Stats, float>>;
/// Health, armour, shields and point defence.
using Pools = std::array<float, 4>;

class ShipDamage : public ArenaTest {
protected:
    /// A ship whose full values are 1000, 30, 40 and 50.
    Ship& AddDummy() {
        Ship& ship = Add(0, "Dart");
        ship.Health = ship.StartHealth = 1000;
        ship.StartArmor = 30;
        ship.StartShields = 40;
        ship.StartMissileDefenceAmmo = 50;
        ship.DamageNerfPercentage = 0.5f;
        // Comes after the start values because a repair stops at the full value: with StartArmor
        // still unset, the 30 points of armour would have nowhere to go.
        ship.RepairDamage(ListOf({{ArmorRepair, 30}, {ShieldRepair, 40}, {PointDefenceRepair, 50}}), {}, nullptr);
        return ship;
    }

    static std::vector<DamageData> ListOf(const Entries& entries) {
        std::vector<DamageData> list;
        for (const auto& [kind, amount] : entries) {
            list.push_back({.Type = kind, .BulletDamage = amount});
        }
        return list;
    }

    static Pools PoolsOf(const Ship& ship) { return {ship.Health, ship.Armor, ship.Shields, ship.MissileDefenceAmmo}; }

    // Looks through the top level of the active scene and gives null if no root has the name, so
    // callers assert on the result before they use it.
    static Engine::Object* FindRoot(std::string_view name) {
        const auto roots = Engine::Scenes::Get().Active().Roots();
        const auto found = std::ranges::find(roots, name, &Engine::Object::Name);
        return found != roots.end() ? *found : nullptr;
    }
};

TEST_F(ShipDamage, EachKindActsOnItsOwnPool) {
    struct Case {
        const char* What;
        Entries Damage;
        Entries Repair;
        Pools After;
    };
    // Each weapon kind drains its own pool first and passes the rest to the hull: 50 ballistic
    // against 30 armour leaves 20, so health falls to 980. Below half health the hull takes half,
    // as DamageNerfPercentage is 0.5. After 530 the ship has exactly 500 and the next 100 count in
    // full, giving 400; after 531 it has 499 and loses just 50, giving 449.
    const Case cases[] = {
        {"absorbed", {{BallisticDps, 10}, {EnergyDps, 15}, {MissileDps, 20}}, {}, {1000, 20, 25, 30}},
        {"through armour", {{BallisticDps, 50}}, {}, {980, 0, 40, 50}},
        {"through shields", {{EnergyDps, 50}}, {}, {990, 30, 0, 50}},
        {"through point defence", {{MissileDps, 55}}, {}, {995, 30, 40, 0}},
        {"shredders spare the hull",
         {{ArmorDamage, 99}, {ShieldDamage, 5}, {PointDefenceDamage, 7}},
         {},
         {1000, 0, 35, 43}},
        {"in list order", {{ArmorDamage, 25}, {BallisticDps, 20}}, {}, {985, 0, 40, 50}},
        {"repair kinds as damage",
         {{ArmorRepair, 99}, {ShieldRepair, 1}, {Heal, 9}, {Power, 9}},
         {},
         {1000, 0, 39, 50}},
        {"exactly half is not spared", {{BallisticDps, 530}, {BallisticDps, 100}}, {}, {400, 0, 40, 50}},
        {"below half is", {{BallisticDps, 531}, {BallisticDps, 100}}, {}, {449, 0, 40, 50}},
        {"healing stops at full", {{BallisticDps, 130}}, {{Heal, 500}}, {1000, 0, 40, 50}},
        {"repairs stop at full",
         {{BallisticDps, 20}, {EnergyDps, 20}},
         {{ArmorRepair, 99}, {ShieldRepair, 5}},
         {1000, 30, 25, 50}},
        {"weapon kinds repair too", {{MissileDps, 20}}, {{MissileDps, 5}}, {1000, 30, 40, 35}},
        {"shredder kinds do not", {{BallisticDps, 20}}, {{ArmorDamage, 5}}, {1000, 10, 40, 50}},
    };
    for (const Case& test : cases) {
        // A new ship for each case, so that no damage carries over. Repair comes second and is an
        // empty list in the cases about damage alone.
        Ship& ship = AddDummy();
        ship.TakeDamage(ListOf(test.Damage), {}, nullptr);
        ship.RepairDamage(ListOf(test.Repair), {}, nullptr);
        EXPECT_EQ(PoolsOf(ship), test.After) << test.What;
    }
}

// Setting the factor raises the full value at once, from 30 to 45, but the armour held is rescaled
// at its next change: 30 * 1.5 - 15 = 30. Back at a factor of 1, the next hit gives 30 / 1.5 - 5 =
// 15.
TEST_F(ShipDamage, ANewFactorShowsWithThePoolsNextChange) {
    Ship& ship = AddDummy();
    ship.ArmorAmplify = 1.5f;
    EXPECT_EQ(ship.GetCurrentDefence(ArmorRepair), 30);
    EXPECT_EQ(ship.GetStartingDefence(ArmorDamage), 45);
    Hit(ship, BallisticDps, 15);
    EXPECT_EQ(PoolsOf(ship), (Pools{1000, 30, 40, 50}));
    ship.ArmorAmplify = 1;
    Hit(ship, BallisticDps, 5);
    EXPECT_EQ(ship.Armor, 15);
}

TEST_F(ShipDamage, AnInvincibleShipKeepsItsValuesButCanBeRepaired) {
    Ship& ship = AddDummy();
    Hit(ship, BallisticDps, 130);
    int events = 0;
    // Added after the first hit, so the count starts at zero for the invincible phase. The repair
    // below raises it to one, which shows that the event is sent for repairs as well as for
    // damage.
    ship.OnTakeDamageEvent.AddUnowned([&](Ship&) { ++events; });
    ship.SetInvincibility(true);
    Hit(ship, EnergyDps, 5000);
    EXPECT_EQ(events, 0);
    ship.RepairDamage(ListOf({{Heal, 10}}), {}, nullptr);
    EXPECT_EQ(PoolsOf(ship), (Pools{910, 0, 40, 50}));
    EXPECT_EQ(events, 1);
}

TEST_F(ShipDamage, ADestroyedShipBreaksApartAndKeepsItsEntry) {
    Ship& enemy = Add(1, "Dart", {}, {0, 0, 10});
    // A Ref turns false once its object is gone, which the checks below rely on; a plain reference
    // would dangle by then.
    const Engine::Ref ship(Add(0, "Corsair", {"Armor Plating"}));
    Arena().Begin();
    ASSERT_EQ(enemy.Targets.size(), 1U);

    Hit(*ship, EnergyDps, 1e6f);
    // Health has to stay at zero here: a repair must not revive a destroyed ship while its object
    // still exists.
    ship->RepairDamage(ListOf({{Heal, 10}}), {}, nullptr);
    EXPECT_EQ(ship->Health, 0);
    EXPECT_FALSE(ship->Components().front()->Enabled);
    EXPECT_TRUE(enemy.Targets.empty());
    EXPECT_TRUE(Arena().IsGameOver);
    ASSERT_NE(FindRoot("Explosion"), nullptr);
    EXPECT_FLOAT_EQ(FindRoot("Explosion")->GetTransform().LocalScale().x, 0.6f);

    Game().Wait(1.35f);
    EXPECT_TRUE(ship);
    Game().Wait(0.5f);
    EXPECT_FALSE(ship);
    ASSERT_NE(FindRoot("Wreck"), nullptr);
    EXPECT_GT(glm::length(FindRoot("Wreck")->Child(0).GetTransform().LocalPosition()), 0.1f);

    // The enemy was added first, so this ship has index 1 and battle ID 2. The entry keeps its
    // owner and can still be found by ID after the ship object has gone.
    const ShipRoster::Entry& entry = Arena().AllShips[1];
    EXPECT_TRUE(entry.IsDestroyed);
    EXPECT_EQ(entry.Owner, Arena().Sides[0]);
    EXPECT_EQ(Arena().AllShips.FindByBattleID(2), &entry);

    Game().Wait(10);
    for (const char* leftover : {"Wreck", "Explosion", "ShipExplosion"}) {
        EXPECT_EQ(FindRoot(leftover), nullptr) << leftover;
    }
}

TEST_F(ShipDamage, OnlyTheBestShieldShowsAndAllAddUp) {
    Ship& ship = Add(0, "Kestrel", {"Electric Shield", "Shield Generator"});
    const auto shields = ship.ComponentsOf<ShieldCompnent>();
    EXPECT_EQ(ship.StartShields, shields[0]->Data->GetStat(Shields) + shields[1]->Data->GetStat(Shields));
    EXPECT_EQ(ship.ActiveShield.Get(), shields[0]);
    EXPECT_FALSE(shields[1]->GetObject().IsActive());
    EXPECT_LT(glm::distance(shields[0]->GetTransform().Scale(), ship.ShipData->ModelBounds * 1.7320508f), 1e-4f);
}

/// The children of a shield that show something: its parts, and the marks and sparks of hits that have not faded.
int Showing(const Engine::Object& shield) {
    // Sparks are judged by their particles, since their object can stay active after the last one
    // has faded.
    return static_cast<int>(std::ranges::count_if(shield.Children(), [](const Engine::Object* child) {
        const auto* sparks = child->Get<Engine::ParticleSystem>();
        return child->IsActiveSelf() && (sparks == nullptr || sparks->HasParticles());
    }));
}

TEST_F(ShipDamage, EveryShieldShowsHitsAndStaysDownOnceCollapsed) {
    // The number is how many more children show after a hit. Two hits in a row give the same count
    // as one.
    const std::pair<std::string, int> kinds[] = {
        {"Shield Generator", 1}, {"Bubble Shield", 0}, {"Electric Shield", 2}, {"Energy Field", 2}, {"Force Field", 2}};
    for (const auto& [name, marks] : kinds) {
        SCOPED_TRACE(name);
        Ship& ship = Add(0, "Dart", {name});
        const Engine::Object& shield = ship.ActiveShield->GetObject();
        const int parts = Showing(shield);
        Hit(ship, EnergyDps, 1);
        Hit(ship, EnergyDps, 1);
        EXPECT_EQ(Showing(shield), parts + marks);
        Game().Wait(1.2f);
        EXPECT_EQ(Showing(shield), parts);
        // A later hit takes up the faded marks again.
        const int children = shield.ChildCount();
        Hit(ship, EnergyDps, 1);
        EXPECT_EQ(Showing(shield), parts + marks);
        EXPECT_EQ(shield.ChildCount(), children);

        // Takes exactly what is left, so the shield collapses without harming the hull. Destroyed
        // is set at once, while the object stays active for a moment and is gone after 1.1
        // seconds. The later repair refills the pool to 10 but must not bring the object back.
        Hit(ship, EnergyDps, ship.Shields);
        EXPECT_TRUE(ship.ActiveShield->Destroyed);
        EXPECT_TRUE(shield.IsActive());
        Game().Wait(1.1f);
        ship.RepairDamage(ListOf({{ShieldRepair, 10}}), {}, nullptr);
        EXPECT_EQ(ship.Shields, 10);
        EXPECT_FALSE(shield.IsActive());
    }
}

} // namespace
} // namespace Quorvex
