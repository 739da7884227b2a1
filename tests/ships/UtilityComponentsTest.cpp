/*
 * Checks components that support a ship rather than shoot, and the two pools that supply particle
 * effects. The component tests fit a ship, start the battle or call Use and Disable directly, and
 * then read the ship's totals and factors. A theme throughout is that repeated use must not add
 * up: amplifiers, bays and upgrades are each used more than once. The pool tests ask for copies
 * while others are still playing, to see when one is reused and when another is made.
 */
#include "tests/support/ArenaTest.h"

#include "core/quality/QualityManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "ships/ShipAgent.h"
#include "ships/components/FighterBayComponent.h"
#include "ships/components/NaniteHullComponent.h"
#include "ships/components/ThrusterComponent.h"
#include "ships/effects/ParticleEffect.h"
#include "ships/effects/ParticleEffectPool.h"
#include "ships/effects/VFXManager.h"
#include "ships/models/ShipDriveEffects.h"
#include "ships/models/ShipModel.h"
#include "ships/weapons/Turret.h"

namespace Quorvex {
namespace {

using UtilityComponents = ArenaTest;

// The second call replaces the first, so 3 seconds count and not 5 or 8. After one second 2 are
// left, even though the object was switched off, and the counter ends at exactly 0 instead of
// running below it.
TEST_F(UtilityComponents, ACooldownRunsOnWhileItsObjectIsInactive) {
    ShipComponent& component = *Add(0, "Dart", {"Fission Reactor"}).Components().front();
    component.StartCooldownCounter(5);
    component.StartCooldownCounter(3);
    component.GetObject().SetActive(false);
    Game().Wait(1);
    EXPECT_EQ(component.StartCooldown, 3);
    EXPECT_NEAR(component.Cooldown(), 2, 0.02f);
    Game().Wait(2.1f);
    EXPECT_EQ(component.Cooldown(), 0);
}

TEST_F(UtilityComponents, ThrustersAddUpAndTheBestGivesTheLook) {
    // The better thruster sits first in one round and last in the other, so the look cannot depend
    // on the slot.
    for (const int best : {0, 1}) {
        std::vector<std::string> fit(2, "Rocket Thruster");
        fit[best] = "Plasma Thruster";
        const Ship& ship = Add(0, "Pike", fit);
        const auto thrusters = ship.ComponentsOf<ThrusterComponent>();
        EXPECT_EQ(ship.ShipAgent->InitialMoveSpeed, thrusters[0]->MoveSpeed + thrusters[1]->MoveSpeed);
        // The trail's own transparency is left out of the comparison by setting alpha to 1.
        EXPECT_EQ(ship.ShipModel->ShipDriveEffects->Trails[0]->StartColor.WithAlpha(1), thrusters[best]->Color);
    }
}

TEST_F(UtilityComponents, NanitesMendDamagedArmourUpToTheirLimit) {
    Ship& ship = Add(0, "Dart", {"Nanite Hull"});
    NaniteHullComponent& nanites = *ship.ComponentsOf<NaniteHullComponent>().front();
    Arena().Begin();
    Game().Wait(1);
    EXPECT_EQ(nanites.TotalArmorHealed, 0);

    // Takes exactly the armour the ship has, so it drops to zero and the hull stays whole. Until
    // then nothing was damaged, and the nanites must not have used up any of their limit.
    Hit(ship, Stats::BallisticDps, ship.Armor);
    Game().Wait(2);
    EXPECT_NEAR(ship.Armor, 2 * nanites.Data->GetStat(Stats::HealPerSecond) / nanites.OverTime, 0.1f);

    const float before = ship.Armor;
    // The limit is 500 points in total, so with 499 already used three more seconds may add just
    // one.
    nanites.TotalArmorHealed = 499;
    Game().Wait(3);
    EXPECT_NEAR(ship.Armor, before + 1, 0.1f);
}

TEST_F(UtilityComponents, AnAmplifierIsHeldOnceAndFightersKeepIt) {
    Ship& flagship = Add(0, "Halberd", {"Shield Amplifier"});
    Ship& carrier = Add(0, "Halberd", {"Gunship Bay"}, {6, 0, 0});
    Ship& enemy = Add(1, "Dart", {}, {0, 0, 50});
    ShipComponent& amplifier = *flagship.Components().front();
    const float raised = 1 + amplifier.Data->GetStat(Stats::AmplifyShields);
    Arena().Begin();
    // The three ships added above hold entries 0 to 2, so entry 3 is the first fighter launched.
    Game().WaitUntil([&] { return Arena().AllShips.Count() > 3; }, "a fighter");
    const Ship& fighter = *Arena().AllShips[3].Ship;
    EXPECT_EQ(flagship.ShieldAmplify, raised);
    EXPECT_EQ(enemy.ShieldAmplify, 1);

    // Disable takes the bonus back in full, and the second Use in a row adds nothing. Two rounds
    // show that no remainder builds up in the factor.
    for (int jump = 0; jump < 2; ++jump) {
        amplifier.Disable();
        EXPECT_FLOAT_EQ(carrier.ShieldAmplify, 1);
        amplifier.Use();
        amplifier.Use();
        EXPECT_FLOAT_EQ(carrier.ShieldAmplify, raised);
    }
    // The carrier loses the bonus with the ship that gave it, while the fighter still has its
    // raised factor when the battle is over.
    flagship.DestroyShip();
    enemy.DestroyShip();
    ASSERT_TRUE(Arena().IsGameOver);
    EXPECT_FLOAT_EQ(carrier.ShieldAmplify, 1);
    EXPECT_FLOAT_EQ(fighter.ShieldAmplify, raised);
}

TEST_F(UtilityComponents, ABayLaunchesOnceAndItsFightersIgnoreFighters) {
    Ship& carrier = Add(0, "Halberd", {"Gunship Bay"});
    Ship& enemy = Add(1, "Halberd", {"Lancer Bay"}, {0, 0, 20});
    FighterBayComponent& bay = *carrier.ComponentsOf<FighterBayComponent>().front();
    Arena().Begin();
    // Both calls come on top of the start of the battle, and still the number of fighters must
    // equal one launch.
    bay.Use();
    Game().Wait(0.5f);
    bay.Use();
    Game().Wait(0.5f);

    // The enemy has a bay too, so fighters are also told apart by owner.
    const auto isOurFighter = [&](const auto& entry) { return entry.IsFighter && entry.Owner == carrier.Owner(); };
    EXPECT_EQ(std::ranges::count_if(Arena().AllShips, isOurFighter), bay.ShipCount);
    const ShipRoster::Entry& entry = *std::ranges::find_if(Arena().AllShips, isOurFighter);
    Ship& fighter = *entry.Ship;
    EXPECT_EQ(fighter.StartHealth, bay.Data->GetStat(Stats::Health));
    EXPECT_EQ(fighter.Components().at(0)->Data->ID, bay.WeaponToEquip);
    EXPECT_EQ(carrier.GetTransform().Position(), Vector3());

    // The two carriers joined first, so the last entry is a fighter. Facing it makes it the
    // obvious choice by angle, and yet the enemy carrier must be picked. The old target is cleared
    // because FindTarget would otherwise keep it.
    fighter.GetTransform().LookAt(Arena().AllShips[Arena().AllShips.Count() - 1].Ship->GetTransform().Position());
    fighter.SetTarget(nullptr);
    fighter.InitializeTargets();
    EXPECT_EQ(fighter.ShipAgent->FindTarget(), &enemy);

    fighter.DestroyShip();
    // One step is enough for a fighter to disappear, whereas a full ship stays for more than a
    // second while it breaks up. The roster entry remains, with an empty Ship.
    Game().Step();
    EXPECT_FALSE(entry.Ship);
}

TEST_F(UtilityComponents, AnUpgradeRaisesEachWeaponsShotsOnce) {
    Ship& ship = Add(0, "Halberd", {"Autocannon", "Pulse Laser", "Autoloader"});
    const auto weapons = ship.ComponentsOf<Turret>();
    ShipComponent& upgrade = *ship.Components().back();
    const float own = weapons[0]->Data->GetStat(Stats::BallisticDps);
    const float bonus = upgrade.Data->GetStat(Stats::BallisticDps);
    // Read before the upgrade is used, so it is the shot without the bonus. The ship's total
    // already includes the bonus once for each of the two weapons.
    const float shot = weapons[0]->GetDamageDatas()[0].BulletDamage;
    EXPECT_FLOAT_EQ(ship.BallisticDamage, own + 2 * bonus);

    upgrade.Use();
    upgrade.Disable();
    upgrade.Use();
    EXPECT_FLOAT_EQ(weapons[0]->GetDamageDatas()[0].BulletDamage, shot * (own + bonus) / own);
    // The laser deals no ballistic damage of its own, so the bonus is added at the end of its list
    // as a further kind.
    EXPECT_EQ(weapons[1]->GetDamageDatas().back().Type, Stats::BallisticDps);
    EXPECT_GT(weapons[1]->GetDamageDatas().back().BulletDamage, 0);
}

using EffectPools = ArenaTest;

TEST_F(EffectPools, GrowByTheQualityFactorAndRestartTheirCopies) {
    const ParticleEffect effect = ParticleEffect::Named("ShieldSparks");
    VFXObject* prefab = VFXObject::TemplateOf(effect);
    VFXManager& manager = *VFXManager::Instance;
    // An empty effect can be registered without harm, and asking for null or for a prefab not yet
    // registered gives null.
    manager.RegisterVFX(VFXObject::TemplateOf({}), 5, "Gun");
    EXPECT_EQ(manager.GetVFX(nullptr), nullptr);
    EXPECT_EQ(manager.GetVFX(prefab), nullptr);

    // Counts are multiplied by the factor and rounded down, but to no less than one: 10 * 0.35
    // gives 3 and 1 * 0.35 gives 1. Both guns share one pool, which keeps the name of the first.
    QualityManager::Instance->QualitySettingsList.back().VFXFactor = 0.35f;
    manager.RegisterVFX(prefab, 10, "Gun");
    manager.RegisterVFX(prefab, 1, "OtherGun");
    const Engine::Object& shown = manager.GetVFX(prefab)->GetObject();
    EXPECT_EQ(shown.Parent()->Name(), "Pool_ShieldSparks_Gun");
    EXPECT_EQ(shown.Parent()->ChildCount(), 3 + 1);

    EXPECT_FALSE(shown.IsActive());
    Game().Wait(0.7f * effect.Seconds());
    EXPECT_GT(shown.Get<Engine::ParticleSystem>()->ParticleCount(), 0);
    // The pool holds four copies and hands them out in turn, so the fourth request comes back to
    // the one being watched and restarts it. That is why it is still active 1.4 lengths after its
    // first start and gone at 2.1.
    for (int i = 0; i < 4; ++i) {
        manager.GetVFX(prefab);
    }
    Game().Wait(0.7f * effect.Seconds());
    EXPECT_TRUE(shown.IsActive());
    Game().Wait(0.7f * effect.Seconds());
    EXPECT_FALSE(shown.IsActive());
}

TEST_F(EffectPools, PlayAgainOnlyWhatHasPlayedOutAndMoveItWhereItIsWanted) {
    const ParticleEffect effect = ParticleEffect::Named("ShieldSparks");
    Engine::Object& first = Engine::Object::Create("First");
    Engine::Object& second = Engine::Object::Create("Second");
    ParticleEffectPool pool;
    pool.Prepare(effect, nullptr, 1);
    // Prepare fills up to the number asked for instead of adding to it, so a second call with 1
    // changes nothing.
    pool.Prepare(effect, nullptr, 1);
    EXPECT_EQ(pool.Held(effect), 1);

    Engine::ParticleSystem& prepared = pool.Play(effect, &first);
    EXPECT_EQ(prepared.GetObject().Parent(), &first);
    // The prepared copy is still playing, so the pool makes a second one and leaves the first
    // where it is.
    Engine::ParticleSystem& added = pool.Play(effect, &second);
    EXPECT_NE(&added, &prepared);
    EXPECT_EQ(added.GetObject().Parent(), &second);
    EXPECT_EQ(pool.Held(effect), 2);

    Game().Wait(0.5f * effect.Seconds());
    // Moved away from its parent in mid-play, the copy keeps its particles and still belongs to
    // the pool.
    prepared.GetObject().SetParent(nullptr);
    EXPECT_TRUE(prepared.HasParticles());
    Game().Wait(effect.Seconds());
    Engine::ParticleSystem& again = pool.Play(effect, &second);
    // Both have played out by now, and either may be taken. The next Play must then give the other
    // one, with the number held staying at 2.
    EXPECT_TRUE(&again == &prepared || &again == &added);
    EXPECT_EQ(again.GetObject().Parent(), &second);
    EXPECT_EQ(again.GetTransform().LocalPosition(), Vector3());
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_NE(&pool.Play(effect, &second), &again);
    EXPECT_EQ(pool.Held(effect), 2);
}

} // namespace
} // namespace Quorvex
