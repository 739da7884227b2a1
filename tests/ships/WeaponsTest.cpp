/*
 * Checks weapons from the choice of a target to the damage that arrives, along with disruption,
 * recording and replay. Most tests mount one weapon on a ship, place targets at chosen distances,
 * fire, let game time pass and compare the health lost with the catalogue's figures. Damage per
 * second is dealt in salvos, so the expected loss is the stat times a cooldown. Where chance plays
 * a part, many tries are counted and compared within a tolerance. The replay tests work on the
 * current BattleReplayRecorder, which the weapon and the test share.
 */
#include "tests/support/WeaponsTest.h"

#include "data/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "ships/EffectsCooldowns.h"
#include "ships/models/ShipModel.h"
#include "ships/projectiles/Bullet.h"
#include "ships/replay/BattleReplayRecorder.h"

namespace Quorvex {
namespace {

using enum Stats;

class Weapons : public WeaponsTest {
protected:
    static std::vector<int> TargetsOf(const TurretData& track) {
        std::vector<int> targets;
        for (const TurretInstruction& instruction : track.c) {
            targets.push_back(instruction.s);
        }
        return targets;
    }
};

// A shot carries the stat times the cooldown, divided by the number of shots: each of the
// Autocannon's four carries 2.2 / 4 = 0.55 times its stat. The Acid Launcher's target loses 2 * 4
// * 1.5 = 12 more, which is not part of the shot's own damage and so is added to the total alone.
TEST_F(Weapons, AShotIsTheStatTimesTheLongestCooldownOverTheShots) {
    struct Case {
        const char* Weapon;
        float Cooldown;
        float Shots;
        float Corrosion = 0;
    };
    const Case cases[] = {
        {"Autocannon", 2.2f, 4},     {"Minigun", 3, 14},
        {"Railgun", 5, 1},           {"Pulse Laser", 2.4f, 1},
        {"Plasma Cannon", 3, 3},     {"Missile Launcher", 4.5f, 2},
        {"Swarm Launcher", 6.5f, 1}, {"Acid Launcher", 6, 2, 2 * 4 * 1.5f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Weapon);
        OpenArena();
        Turret& weapon = AddWeapon(0, each.Weapon);
        const Ship& target = AddTarget(1);
        const float salvo = Dps(each.Weapon) * each.Cooldown;
        EXPECT_NEAR(weapon.GetDamageDatas().front().BulletDamage, salvo / each.Shots, 1e-3f);
        weapon.Fire(0);
        Game().Wait(6);
        EXPECT_NEAR(target.StartHealth - target.Health, salvo + each.Corrosion, 0.05f);
    }
}

TEST_F(Weapons, TheShipsTotalsAreThoseOfTheCatalogue) {
    const Ship& ship = Add(0, "Kestrel", {"Autocannon", "Pulse Laser", "Torpedo Tube", "Guard Gun"});
    // Packed into vectors so that the three totals are compared at once. The Guard Gun must not
    // add to any of them; it supplies point defence instead.
    EXPECT_EQ(Vector3(ship.BallisticDamage, ship.EnergyDamage, ship.MissileDamage),
              Vector3(Dps("Autocannon"), Dps("Pulse Laser"), Dps("Torpedo Tube")));
    const Catalogue& catalogue = *GameDataManager::Instance;
    EXPECT_EQ(ship.StartMissileDefenceAmmo,
              catalogue.FindComponent(catalogue.ComponentIDOf("Guard Gun"))->GetStat(PointDefence));
}

TEST_F(Weapons, AnUpgradeRaisesTheDamageThatIsDealt) {
    Turret& laser = AddWeapon(0, "Pulse Laser");
    const Ship& target = AddTarget(1);
    laser.RaiseDamage(EnergyDps, 5);
    laser.RaiseDamage(BallisticDps, 10);
    laser.Fire(0);
    Game().Wait(1);
    // The laser's own 10 and the two raises of 5 and 10 make 25 per second, times a cooldown of
    // 2.4, so 60. Both kinds reach the hull in full, as this target has no armour or shields.
    EXPECT_NEAR(target.StartHealth - target.Health, 25 * 2.4f, 0.01f);
}

TEST_F(Weapons, EachOfTheCatalogueDoesItsJob) {
    int tried = 0;
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        // Components without a range are not weapons that can be fired at a target.
        if (component.GetStat(Range) <= 0) {
            continue;
        }
        SCOPED_TRACE(component.ID);
        ++tried;
        OpenArena();
        Turret& weapon = AddWeapon(0, component);
        const Stats kind = weapon.GetDamageDatas().front().Type;
        const bool heals = kind == Heal || kind == ArmorRepair || kind == ShieldRepair || kind == PointDefenceRepair;
        // At the edge of its range, which its projectiles must live to reach.
        Ship& target = AddTarget(heals ? 0 : 1, {0, 0, component.GetStat(Range) - 1});
        // Half full, so that a healer has room to fill and a weapon has enough to take away.
        GivePools(target, 2000, 1000);
        // Weapon kinds are mapped to the pool they drain first. Other kinds, such as Heal or
        // ArmorDamage, already name their pool and are used as they are.
        const std::map<Stats, Stats> pools{
            {BallisticDps, ArmorDamage}, {EnergyDps, ShieldDamage}, {MissileDps, PointDefenceDamage}};
        const Stats pool = pools.contains(kind) ? pools.at(kind) : kind;
        const float before = target.GetCurrentDefence(pool);

        weapon.Fire(0);
        const float cooldown = weapon.StartCooldown;
        Game().Wait(7);
        // Turned round for damage, so that a weapon that does its job gives a positive change
        // either way.
        const float change = (target.GetCurrentDefence(pool) - before) * (heals ? 1.0f : -1.0f);
        EXPECT_GT(change, component.GetStat(kind) * cooldown * 0.99f);
        EXPECT_LT(change, component.GetStat(kind) * cooldown * 1.4f);
    }
    // Guards against a loop that skips nearly everything and passes without testing.
    EXPECT_GT(tried, 60);
}

TEST_F(Weapons, ShotsMissAsOftenAsTheShipEvades) {
    Ship& target = AddTarget(1);
    const auto hitsInAThousand = [&](float chance) {
        SetEvasionChance(target, chance);
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            hits += RollToHit(target) ? 1 : 0;
        }
        return hits;
    };
    EXPECT_EQ(hitsInAThousand(0), 1000);
    // The spread of 1000 rolls at this chance is about 14.5, so 45 allows for roughly three times
    // that.
    EXPECT_NEAR(hitsInAThousand(0.3f), 700, 45);
    EXPECT_EQ(hitsInAThousand(1.01f), 0);
    // Overrides the roll: even with no chance to evade, every shot misses.
    target.Unhittable = true;
    EXPECT_EQ(hitsInAThousand(0), 0);
}

TEST_F(Weapons, AMissFliesOnHarmlesslyForItsWholeLifetime) {
    Game().SetFrameRate(20);
    Turret& railgun = AddWeapon(0, "Railgun");
    Turret& laser = AddWeapon(0, "Pulse Laser");
    Ship& target = AddTarget(1);
    target.Unhittable = true;
    railgun.Fire(0);
    laser.Fire(0);
    Game().WaitUntil([] { return !InFlight<Bullet>().empty(); }, "the slug");
    // The reference is read again after the flight, so a spent bullet has to be switched off and
    // not destroyed.
    const Bullet& slug = *InFlight<Bullet>().front();
    Game().Wait(0.9f);
    EXPECT_TRUE(slug.Enabled);
    // Still flying far out after 0.9 seconds and switched off by 1.1, so the miss ends by its
    // lifetime. Neither the slug nor the laser may have cost the target any health.
    EXPECT_GT(slug.GetTransform().Position().z, 45);
    Game().Wait(0.2f);
    EXPECT_FALSE(slug.Enabled);
    EXPECT_EQ(target.Health, target.StartHealth);
}

TEST_F(Weapons, EnergyBoltsEndOnTheShieldAndShellsOnTheHull) {
    Turret& plasma = AddWeapon(0, "Plasma Cannon");
    Turret& cannon = AddWeapon(0, "Autocannon");
    const Ship& target = Add(1, "Kestrel", {"Shield Generator"}, {0, 0, 10});
    // The shield is used and given two seconds to come up before the shots, since they need it as
    // a place to end.
    target.Components().front()->Use();
    Game().Wait(2);
    plasma.Fire(0);
    cannon.Fire(0);
    Game().Wait(0.3f);
    ASSERT_GE(InFlight<Bullet>().size(), 2U);
    for (const Bullet* shot : InFlight<Bullet>()) {
        // True for shells, whose hit point lies on the hull, and false for bolts, which end on the
        // shield in front of it.
        EXPECT_EQ(IsHitPoint(target, shot->HitOffset), shot->DamageDatas.front().Type == BallisticDps);
    }
}

TEST_F(Weapons, ABeamThatHitsFindsEveryHullFromAnySide) {
    for (const auto& hull : GameDataManager::Instance->ShipTemplates) {
        SCOPED_TRACE(hull.Data.Name);
        OpenArena();
        Turret& laser = AddWeapon(0, "Pulse Laser");
        Ship& target = Add(1, hull.Data.Name, {}, {0, 0, 12});
        for (int shot = 0; shot < 40; ++shot) {
            target.GetTransform().SetRotation(Engine::Random().Rotation());
            // Health is put back before each shot, so one hit cannot hide a later miss.
            target.Health = target.StartHealth;
            Choose(laser);
            Game().Wait(0.4f);
            ASSERT_LT(target.Health, target.StartHealth);
        }
    }
}

TEST_F(Weapons, TheBarrelTurnsOntoItsTarget) {
    Turret& cannon = AddWeapon(0, "Autocannon");
    // To the left, above and behind, so the barrel has to both swing round and tilt.
    const Ship& target = AddTarget(1, {-6, 4, -3});
    cannon.Fire(0);
    Game().Wait(0.3f);
    const Engine::Transform& barrel = cannon.GetObject().FindDescendant("Barrel")->GetTransform();
    EXPECT_LT(Engine::Angle(barrel.Forward(), target.GetTransform().Position() - barrel.Position()), 1);
    // The parent stays upright: it turns about the vertical axis, and the tilt is left to the
    // barrel.
    EXPECT_NEAR(barrel.Parent()->Up().y, 1, 1e-4f);
}

TEST_F(Weapons, ItTakesTheShipsTargetOrElseTheFirstOfTheNearestInRange) {
    Turret& cannon = AddWeapon(0, "Autocannon");
    AddTarget(0, {0, 0, 3});
    AddTarget(1, {0, 0, 12});
    const Ship& first = AddTarget(1, {5, 0, 5});
    AddTarget(1, {-5, 0, 5});
    Ship& beyondRange = AddTarget(1, {0, 0, 25});
    // The ship's own target gets about half of the choices, although it is the farthest. The rest
    // go to the enemy at (5, 0, 5), which is as near as its mirror image but was added earlier.
    // The friend at 3 and the enemy at 12 are not chosen, as the two counts make up all 400.
    OwnerOf(cannon).SetTarget(&beyondRange);

    std::map<const Ship*, int> choices;
    for (int i = 0; i < 400; ++i) {
        ++choices[Choose(cannon)];
    }
    EXPECT_NEAR(choices[&beyondRange], 200, 35);
    EXPECT_EQ(choices[&beyondRange] + choices[&first], 400);
}

TEST_F(Weapons, AShredderPassesOverShipsThatHaveLostItsPool) {
    for (const char* name : {"Armor Shredder", "Shield Shredder", "Decoy Launcher"}) {
        SCOPED_TRACE(name);
        OpenArena();
        Turret& shredder = AddWeapon(0, name);
        OwnerOf(shredder).SetTarget(&AddTarget(1, {0, 0, 5}));
        // With nothing to shred the weapon does not fire: no cooldown starts, and the player is
        // told once.
        EXPECT_EQ(Choose(shredder), nullptr);
        EXPECT_EQ(shredder.Cooldown(), 0);
        EXPECT_EQ(Arena().Messages, std::vector<std::string>{"Target unavailable!"});

        Ship& defended = AddTarget(1, {0, 0, 15});
        GivePools(defended, 100, 100);
        // Chosen although it is farther away and is not the ship's target, because it still has
        // the pool.
        EXPECT_EQ(Choose(shredder), &defended);
    }
}

// The share counts and not the amount: 200 of 1000 is a fifth and goes before 50 of 100. Left out
// are the healer's own ship and the enemy, both at one hundredth, and the friend at zero.
TEST_F(Weapons, AHealerTakesTheAllyWithTheSmallestShareAboveNothing) {
    Turret& healer = AddWeapon(0, "Welding Beam");
    GivePools(OwnerOf(healer), 100, 1);
    GivePools(AddTarget(1), 100, 1);
    GivePools(AddTarget(0), 100, 0);
    GivePools(AddTarget(0), 100, 50);
    Ship& neediest = AddTarget(0, {0, 0, 80});
    GivePools(neediest, 1000, 200);
    EXPECT_EQ(Choose(healer), &neediest);
}

TEST_F(Weapons, ABeamThatIsCutOffOrLosesItsTargetLeavesNothing) {
    Turret& lance = AddWeapon(0, "Beam Lance");
    Ship& target = AddTarget(1);
    const auto fireUntilLit = [&] {
        // Without this the second round would find the weapon still cooling down from the first.
        lance.SetCooldown(0);
        lance.Fire(0);
        Game().WaitUntil([&] { return ShowsEffects(lance); }, "the beam");
    };
    fireUntilLit();
    // Cut off as soon as the beam shows, so it must not have cost the target anything a second
    // later.
    lance.Disable();
    Game().Wait(1);
    EXPECT_FALSE(ShowsEffects(lance));
    EXPECT_EQ(target.Health, target.StartHealth);

    fireUntilLit();
    target.GetObject().Destroy();
    Game().Wait(1);
    EXPECT_FALSE(ShowsEffects(lance));
}

TEST_F(Weapons, FlownByHandOnePressFiresTheCategoryOnce) {
    Ship& ship = Add(0, "Kestrel", {"Autocannon", "Railgun", "Pulse Laser"});
    const Ship& target = AddTarget(1);
    const auto weapons = ship.ComponentsOf<Turret>();
    // Set before the weapons are enabled, so that they wait for a press. Six seconds without a
    // shot prove it.
    ship.AutoBattle = false;
    ship.EnableWeapons();
    Game().Wait(6);
    EXPECT_EQ(target.Health, target.StartHealth);

    weapons[0]->SpecialActionUse();
    weapons[0]->SpecialActionUse();
    Game().Wait(3);
    // One press fires both ballistic weapons, the second press adds nothing, and the laser stays
    // silent. The two also share one cooldown afterwards.
    EXPECT_NEAR(target.StartHealth - target.Health, Dps("Autocannon") * 2.2f + Dps("Railgun") * 5, 0.05f);
    EXPECT_EQ(weapons[1]->StartCooldown, weapons[0]->StartCooldown);
}

TEST_F(Weapons, ADisruptionSilencesAShipOnceUntilItsEntryExpires) {
    Turret& disruptor = AddWeapon(0, "Disruptor");
    Turret& victim = AddWeapon(1, "Autocannon", {0, 0, 6});
    const auto isSilencedByAHit = [&] {
        disruptor.SetCooldown(0);
        disruptor.Fire(0);
        Game().Wait(1);
        return !victim.Enabled;
    };
    victim.Use();
    EXPECT_TRUE(isSilencedByAHit());
    // The first silence is over by the next check, and the second hit has no effect because the
    // first entry is still there. After about 31 seconds the entry has expired and a hit works
    // again.
    Game().Wait(2);
    EXPECT_FALSE(isSilencedByAHit());
    Game().Wait(27);
    EXPECT_TRUE(OwnerOf(victim).EffectsCooldowns->StatusEffects.empty());

    EXPECT_TRUE(isSilencedByAHit());
    // Once the battle is over, the silenced weapon is not switched on again.
    Arena().IsGameOver = true;
    Game().Wait(3);
    EXPECT_FALSE(victim.Enabled);
}

TEST_F(Weapons, AHitOnAColliderDisruptsItsShip) {
    Turret& disruptor = AddWeapon(0, "Disruptor");
    Turret& victim = AddWeapon(1, "Autocannon", {0, 0, 6});
    victim.Use();
    disruptor.Fire(0);
    Game().WaitUntil([] { return !PersonalUtility::FindComponentsInScene<Bullet>().empty(); }, "the bolt");
    EXPECT_TRUE(victim.Enabled);
    // Called by hand before the bolt arrives, with the collider in place of the ship, so the
    // effect has to find its way from one to the other.
    PersonalUtility::FindComponentsInScene<Bullet>().front()->PostDealDamage(*OwnerOf(victim).ShipModel->Collider);
    EXPECT_FALSE(victim.Enabled);
}

TEST_F(Weapons, ASecondUseDoesNotDoubleTheFire) {
    Turret& cannon = AddWeapon(0, "Autocannon");
    const Ship& target = AddTarget(1);
    OwnerOf(cannon).AutoBattle = true;
    // Set up before the first Use, so that no salvo goes unrecorded.
    cannon.SetupRecording();
    cannon.Use();
    cannon.Use();
    Game().Wait(25);
    const std::vector<int> targets = TargetsOf(*BattleReplayRecorder::Current().td.at(0));
    // At 2.2 seconds a salvo, 25 seconds give about 11. Two loops side by side would give about
    // 22.
    EXPECT_NEAR(static_cast<double>(targets.size()), 11, 2);
    EXPECT_EQ(targets, std::vector(targets.size(), target.BattleID));
}

TEST_F(Weapons, ASalvoAtAFighterIsRecordedWithoutATarget) {
    Turret& cannon = AddWeapon(0, "Autocannon");
    const Ship& carrier = Add(1, "Aviary", {"Gunship Bay"}, {0, 0, 25});
    OwnerOf(cannon).AutoBattle = true;
    cannon.SetupRecording();
    cannon.Use();
    carrier.Components().front()->Use();
    const TurretData& track = *BattleReplayRecorder::Current().td.at(0);
    Game().WaitUntil([&] { return !track.c.empty(); }, "a salvo");
    // A fighter is recorded as -1 and not by its battle ID.
    EXPECT_EQ(track.c.front().s, -1);
}

// The far ship takes the first salvo of 22. The second has no recorded target, so the weapon
// chooses for itself and hits the near one. The third names a destroyed ship and ends the replay;
// otherwise the fourth would bring the far ship's loss to 44.
TEST_F(Weapons, AReplayGoesOnWhereItWasAndEndsAtADestroyedShip) {
    Turret& cannon = AddWeapon(0, "Autocannon");
    const Ship& near = AddTarget(1, {0, 0, 5});
    const Ship& far = AddTarget(1, {0, 0, 15});
    Ship& dead = AddTarget(1, {5, 0, 5});
    dead.DestroyShip();
    BattleReplayRecorder& record = BattleReplayRecorder::Current();
    AddTrack(record.td, 0)->c = {{1, far.BattleID}, {2, -1}, {3, dead.BattleID}, {4, far.BattleID}};
    cannon.SetupReplay();
    for (int second = 1; second <= 4; ++second) {
        // Switched off and on before each instruction, so the replay has to go on from its place.
        // Starting over would hit the far ship again.
        cannon.Disable();
        cannon.Use();
        record.GameTime = static_cast<float>(second) + 0.5f;
        Game().Wait(2);
    }
    EXPECT_NEAR(far.StartHealth - far.Health, 22, 0.05f);
    EXPECT_NEAR(near.StartHealth - near.Health, 22, 0.05f);
}

} // namespace
} // namespace Quorvex
