/*
 * Follows missiles from launch to hit, miss or interception, and checks the aiming formula for
 * moving targets. Most tests place a launcher on side 0 and a target or defender on side 1, fire
 * through Launch, let game time pass, and then read health, ammunition or trails. Launch returns
 * the first missile in flight, so a test that fires repeatedly has to let the earlier missile go
 * first.
 */
#include "tests/support/WeaponsTest.h"

#include "engine/effects/TrailRenderer.h"
#include "engine/scene/Scenes.h"
#include "ships/projectiles/Missile.h"
#include "ships/projectiles/ProjectileManager.h"
#include "ships/weapons/defence/MissileDefenceComponent.h"

namespace Quorvex {
namespace {

using enum Stats;

class Missiles : public WeaponsTest {
protected:
    Missile& Launch(Turret& launcher) {
        // Lets a test fire the same launcher again without waiting for it to reload.
        launcher.SetCooldown(0);
        launcher.Fire(0);
        // Ends at once if an earlier missile is still flying, and that one may then be returned.
        Game().WaitUntil([] { return !InFlight<Missile>().empty(); }, "a missile");
        return *InFlight<Missile>().front();
    }

    /// Trails that a missile has left behind and that still show something.
    static std::ptrdiff_t CountLeftTrails() {
        // Looks at root objects only, so a trail still attached beneath another object is not
        // counted.
        return std::ranges::count_if(Engine::Scenes::Get().Active().Roots(), [](const Engine::Object* root) {
            const auto* trail = root->Get<Engine::TrailRenderer>();
            return trail != nullptr && !trail->IsEmpty();
        });
    }
};

TEST_F(Missiles, OnlyThoseThatWillHitAreAnnouncedAndEachOnce) {
    struct Case {
        const char* Launcher;
        float Evasion;
        int Announced;
    };
    // An evasion of 2 lies above certainty, so both missiles miss and neither is announced. The
    // swarm's 1 + 5 is the missile fired and the five it turns into. The decoy expects none even
    // though nothing evades it.
    for (const Case& each : {Case{"Missile Launcher", 0, 2}, Case{"Missile Launcher", 2, 0},
                             Case{"Swarm Launcher", 0, 1 + 5}, Case{"Decoy Launcher", 0, 0}}) {
        SCOPED_TRACE(each.Launcher);
        OpenArena();
        Turret& launcher = AddWeapon(0, each.Launcher);
        Ship& target = AddTarget(1);
        GivePools(target, 500, 500);
        SetEvasionChance(target, each.Evasion);
        int announced = 0;
        // Has to be attached before the launch, or early announcements would be missed.
        target.MissileDefenceEvent.AddUnowned([&](Missile&) { ++announced; });
        Launch(launcher);
        Game().Wait(3);
        EXPECT_EQ(announced, each.Announced);
    }
}

TEST_F(Missiles, OneThatIsShotDownExplodesOnceAndItsTrailFades) {
    Turret& launcher = AddWeapon(0, "Torpedo Tube");
    const Ship& target = AddTarget(1);
    Missile& torpedo = Launch(launcher);
    Game().Wait(0.5f);
    const DamageData hit[] = {{.Type = BallisticDps, .BulletDamage = 5}, {.Type = EnergyDps, .BulletDamage = 3}};
    // The third hit destroys the torpedo. The fourth strikes one already destroyed, and the single
    // trail counted afterwards shows that it did not burst again.
    for (const bool destroyed : {false, false, true, true}) {
        torpedo.TakeDamage(hit, {}, nullptr);
        EXPECT_EQ(torpedo.Destroyed, destroyed);
    }
    EXPECT_EQ(CountLeftTrails(), 1);
    Game().Wait(3);
    EXPECT_EQ(CountLeftTrails(), 0);
    EXPECT_EQ(target.Health, target.StartHealth);
}

TEST_F(Missiles, ASwarmOutlivesItsLauncherButNotItsTargetsJump) {
    for (const bool jumps : {false, true}) {
        OpenArena();
        Turret& launcher = AddWeapon(0, "Swarm Launcher");
        const Ship& target = AddTarget(1);
        Launch(launcher);
        // The launcher goes with its ship, so its reference must not be used from here on; the
        // damage is looked up by weapon name instead.
        OwnerOf(launcher).GetObject().Destroy();
        Game().Wait(0.5f);
        EXPECT_EQ(InFlight<Missile>().size(), 5U);
        if (jumps) {
            // Comes after the count of five, so both rounds prove that the swarm was flying before
            // the target got away.
            ProjectileManager::Instance->MissAllAimedAt(target);
        }
        Game().Wait(3);
        EXPECT_NEAR(target.StartHealth - target.Health, jumps ? 0 : Dps("Swarm Launcher") * 6.5f, 0.05f);
    }
}

TEST_F(Missiles, EachPointDefenceShootsATorpedoDownAndIsChargedForIt) {
    int tried = 0;
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        if (component.GetStat(PointDefence) <= 0) {
            continue;
        }
        SCOPED_TRACE(component.ID);
        // Every other one in frames of a fifth of a second.
        Game().SetFrameRate(++tried % 2 == 0 ? 5 : 60);
        OpenArena();
        Turret& launcher = AddWeapon(0, "Torpedo Tube");
        const Ship& ship = OwnerOf(AddWeapon(1, component, {0, 0, 14}));
        const Missile& torpedo = Launch(launcher);
        Game().Wait(5);
        EXPECT_TRUE(torpedo.Destroyed);
        // Had it arrived, the pool would have taken it a second time.
        EXPECT_NEAR(ship.StartMissileDefenceAmmo - ship.MissileDefenceAmmo, Dps("Torpedo Tube") * 7, 0.01f);
    }
    // Keeps the test from passing without having tried anything, should the filter above skip
    // every component.
    EXPECT_GE(tried, 4);
}

TEST_F(Missiles, TheFirstFreeDefenceTakesAMissileWhileThereIsAmmunition) {
    Turret& launcher = AddWeapon(0, "Torpedo Tube");
    Ship& ship = Add(1, "Kestrel", {"Guard Gun", "Guard Gun"}, {0, 0, 14});
    const auto guns = ship.ComponentsOf<MissileDefenceComponent>();
    const auto busyAfterLaunch = [&] {
        Launch(launcher);
        // Read straight after the launch, in the order of the guns, before either has finished its
        // work.
        return std::pair(guns[0]->IsBusy(), guns[1]->IsBusy());
    };
    EXPECT_EQ(busyAfterLaunch(), std::pair(true, false));

    // As in a jump.
    guns[0]->Disable();
    guns[0]->Use();
    Game().Wait(4);
    EXPECT_EQ(busyAfterLaunch(), std::pair(true, false));

    Game().Wait(4);
    // Takes away exactly what is left, so the pool is empty and both guns, though free again, stay
    // idle.
    ship.ChangeDefences(MissileDps, -ship.MissileDefenceAmmo, {});
    EXPECT_EQ(busyAfterLaunch(), std::pair(false, false));
}

TEST_F(Missiles, TheLeadSearchFindsWhereBulletAndTargetMeet) {
    struct Case {
        const char* What;
        float BulletSpeed;
        float TargetSpeed;
        Vector3 Direction;
        Vector3 Aim;
    };
    const Vector3 target{0, 0, 50};
    // For a crossing target the flight time is distance / sqrt(bullet² - target²): 50 / sqrt(50² -
    // 30²) = 1.25 s, and 30 * 1.25 = 37.5. Closing gives 50 / (40 + 10) = 1 s, so 50 - 10 = 40;
    // fleeing gives 50 / (30 - 10) = 2.5 s, so 50 + 25 = 75. A target too fast to catch yields its
    // own position, but one fleeing at exactly the bullet's speed yields the zero vector.
    const Case cases[] = {
        {"too fast to catch", 10, 20, {1, 0, 0}, target},
        {"hardly moving", 10, 0.05f, {1, 0, 0}, target},
        {"crossing", 100, 10, {1, 0, 0}, {5.025f, 0, 50}},
        {"crossing fast", 50, 30, {0, 1, 0}, {0, 37.5f, 50}},
        {"closing", 40, 10, {0, 0, -1}, {0, 0, 40}},
        {"fleeing", 30, 10, {0, 0, 1}, {0, 0, 75}},
        {"fleeing as fast as the bullet", 10, 10, {0, 0, 1}, {}},
    };
    for (const Case& each : cases) {
        const Vector3 aim =
            PersonalUtility::PredictiveGunnaryFunc(each.BulletSpeed, each.TargetSpeed, target, each.Direction, {});
        EXPECT_LT(glm::distance(aim, each.Aim), 0.1f) << each.What;
    }

    // With time stopped, the crossing shot that gave (5.025, 0, 50) above gives the zero vector.
    // The step lets a frame run at the new scale first.
    Engine::Time::SetScale(0);
    Game().Step();
    EXPECT_EQ(PersonalUtility::PredictiveGunnaryFunc(100, 10, target, {1, 0, 0}, {}), Vector3());
}

} // namespace
} // namespace Quorvex
