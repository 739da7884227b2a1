#pragma once

#include "core/framework/PersonalUtility.h"
#include "data/GameDataManager.h"
#include "engine/effects/Effect.h"
#include "ships/Field.h"
#include "ships/models/ShipModel.h"
#include "ships/weapons/Turret.h"
#include "tests/support/ArenaTest.h"

namespace Quorvex {

/// A firing range: ships stand still, and a weapon fires only when it is told to.
class WeaponsTest : public ArenaTest {
protected:
    /// A ship that carries nothing but this weapon.
    Turret& AddWeapon(int side, const ShipComponentData& component, Vector3 position = {}) {
        const std::shared_ptr<ShipData> build = Drive::Arena::Fit("Kestrel");
        std::ranges::find(build->Fields, component.FieldType, &ShipData::ShipFieldData::FieldTypes)
            ->SetAssignedComponentData(&component);
        Ship& ship = Arena().Add(side, build, position);
        ship.AutoBattle = false;
        WaitForShips();
        return *ship.ComponentsOf<Turret>().at(0);
    }

    Turret& AddWeapon(int side, const std::string& name, Vector3 position = {}) {
        const Catalogue& catalogue = *GameDataManager::Instance;
        return AddWeapon(side, *catalogue.FindComponent(catalogue.ComponentIDOf(name)), position);
    }

    /// A weapon's damage a second, as the catalogue has it.
    static float Dps(std::string_view name) {
        const Catalogue& catalogue = *GameDataManager::Instance;
        return catalogue.FindComponent(catalogue.ComponentIDOf(name))->StatValues.front().Value;
    }

    /// A bare hull that never dodges and outlasts any test.
    Ship& AddTarget(int side, Vector3 position = {0, 0, 10}) {
        Ship& ship = Add(side, "Halberd", {}, position);
        ship.Health = ship.StartHealth = 5000;
        return ship;
    }

    /// Gives each pool this size, and leaves that much in it; the hull is left the same share.
    static void GivePools(Ship& ship, float full, float left) {
        ship.StartArmor = ship.StartShields = ship.StartMissileDefenceAmmo = full;
        ship.Health = std::max(ship.StartHealth * left / full, 1.0f);
        for (const Stats kind : {Stats::ArmorRepair, Stats::ShieldRepair, Stats::PointDefenceRepair}) {
            ship.ChangeDefences(kind, left, {});
        }
    }

    static void SetEvasionChance(Ship& ship, float chance) {
        ship.Evasion = 1;
        ship.Evasion = chance / ship.EvasionChance();
    }

    static Ship& OwnerOf(const Turret& weapon) { return *weapon.ShipField->OwnerShip; }

    /// Whom the weapon would shoot at now.
    static const Ship* Choose(Turret& weapon) {
        weapon.SetCooldown(0);
        weapon.Fire(0);
        return weapon.TargetShip().Get();
    }

    template <class T>
    static std::vector<T*> InFlight() {
        std::vector<T*> projectiles = PersonalUtility::FindComponentsInScene<T>();
        std::erase_if(projectiles, [](const T* projectile) { return !projectile->Enabled; });
        return projectiles;
    }

    static bool IsHitPoint(const Ship& ship, Vector3 offset) {
        return std::ranges::count(ship.ShipModel->HitPointsArray, offset) > 0;
    }

    static bool ShowsEffects(const Turret& weapon) {
        return std::ranges::any_of(weapon.GetObject().GetAllInChildren<Engine::Effect>(), &Engine::Effect::IsLive);
    }
};

} // namespace Quorvex
