/*
 * Applies hits and repairs to a ship and takes it apart when its health is gone. Each weapon kind
 * meets one pool, armor, shields or missile defence, and what the pool cannot take goes to the
 * hull. TakeDamage and RepairDamage work through ChangeDefences, then raise the event and record
 * the health. At zero health DestroyShip marks the ship, sets off a few blasts and leaves a wreck
 * in its place.
 */
#include "ships/Ship.h"

#include "core/audio/AudioEffect.h"
#include "core/loading/AssetReferenceExtention.h"
#include "data/GameDataManager.h"
#include "ships/Battlefield.h"
#include "ships/effects/Explode.h"
#include "ships/effects/Explosions.h"
#include "ships/models/ShipModel.h"
#include "ships/shields/ShieldCompnent.h"

namespace Quorvex {
namespace {

/// Whether what the pool cannot absorb goes on to the hull.
bool HarmsHull(Stats kind) {
    return kind == Stats::BallisticDps || kind == Stats::EnergyDps || kind == Stats::MissileDps;
}

/// Whether the kind works on a pool only while something is left of it.
bool Shreds(Stats kind) {
    return kind == Stats::ArmorDamage || kind == Stats::ShieldDamage || kind == Stats::PointDefenceDamage;
}

} // namespace

// Current and Unamplified refer to the ship's own members, so writing to a Pool changes the ship,
// and a Pool must not outlive it.
struct Ship::Pool {
    float& Current;
    float& Unamplified;
    float Factor;
    float Start;
};

std::optional<Ship::Pool> Ship::PoolOf(Stats kind) {
    switch (kind) {
    case Stats::BallisticDps:
    case Stats::ArmorRepair:
    case Stats::ArmorDamage:
        return Pool{Armor, _armor, ArmorAmplify, StartArmor};
    case Stats::EnergyDps:
    case Stats::ShieldRepair:
    case Stats::ShieldDamage:
        return Pool{Shields, _shields, ShieldAmplify, StartShields};
    case Stats::MissileDps:
    case Stats::PointDefenceRepair:
    case Stats::PointDefenceDamage:
        return Pool{MissileDefenceAmmo, _missileDefence, MissileDefenceAmplify, StartMissileDefenceAmmo};
    default:
        return std::nullopt;
    }
}

void Ship::ChangeDefences(Stats kind, float change, Vector3 hitPoint) {
    const std::optional<Pool> pool = PoolOf(kind);
    // The factor is a divisor below, so zero or less is refused.
    if (!pool || pool->Factor <= 0 || (Shreds(kind) && pool->Current <= 0)) {
        return;
    }
    // With Unamplified 80, Factor 1.5 and Start 100, a change of -30 gives 90 and a new
    // Unamplified of 60, while +50 would give 170 and is capped at 150. Because the sum starts
    // from Unamplified, a factor altered since the last change takes effect here.
    pool->Current = std::max(std::min(pool->Unamplified * pool->Factor + change, pool->Factor * pool->Start), 0.0f);
    pool->Unamplified = pool->Current / pool->Factor;
    // The address tells the shield pool from the others without listing its kinds again.
    if (&pool->Current == &Shields && ActiveShield) {
        ActiveShield->TakeDamage(hitPoint);
    }
}

void Ship::TakeDamage(std::span<const DamageData> damage, Vector3 hitPoint, const Engine::Transform* /*source*/) {
    if (_invincible) {
        if (ActiveShield) {
            ActiveShield->TakeDamage(hitPoint);
        }
        return;
    }
    for (const DamageData& entry : damage) {
        // Worked out before ChangeDefences drains the pool: 50 ballistic damage against 30 armor
        // leaves 20 for the hull. PoolOf is used without a test, so each kind that HarmsHull
        // accepts must have a pool.
        float hullLoss = HarmsHull(entry.Type) ? std::max(entry.BulletDamage - PoolOf(entry.Type)->Current, 0.0f) : 0;
        ChangeDefences(entry.Type, -entry.BulletDamage, hitPoint);
        // Health is tested before this entry's loss is taken off, so the blow that crosses the
        // half counts in full. Below it, a DamageNerfPercentage of 0.25 turns a loss of 20 into
        // 15.
        if (DamageNerfPercentage > 0 && Health < StartHealth / 2) {
            hullLoss *= 1 - DamageNerfPercentage;
        }
        Health -= hullLoss;
    }
    OnTakeDamageEvent.Raise(*this);
    RecordHealth();
    if (Health <= 0) {
        DestroyShip();
    }
}

void Ship::RepairDamage(std::span<const DamageData> repair, Vector3 hitPoint, const Engine::Transform* /*source*/) {
    // A ship that is already breaking apart must not be healed back above zero.
    if (_destroyedFlag) {
        return;
    }
    for (const DamageData& entry : repair) {
        if (entry.Type == Stats::Heal) {
            Health = std::min(Health + entry.BulletDamage, StartHealth);
        } else if (!Shreds(entry.Type)) {
            ChangeDefences(entry.Type, entry.BulletDamage, hitPoint);
        }
    }
    OnTakeDamageEvent.Raise(*this);
    RecordHealth();
}

// The defence values are the same caps that ChangeDefences applies, Start times factor. Weapon
// kinds give 0 here, although PoolOf assigns them a pool.
float Ship::GetStartingDefence(Stats kind) const {
    switch (kind) {
    case Stats::Heal:
        return StartHealth;
    case Stats::ArmorRepair:
    case Stats::ArmorDamage:
        return StartArmor * ArmorAmplify;
    case Stats::ShieldRepair:
    case Stats::ShieldDamage:
        return StartShields * ShieldAmplify;
    case Stats::PointDefenceRepair:
    case Stats::PointDefenceDamage:
        return StartMissileDefenceAmmo * MissileDefenceAmplify;
    default:
        return 0;
    }
}

float Ship::GetCurrentDefence(Stats kind) const {
    switch (kind) {
    case Stats::Heal:
        return Health;
    case Stats::ArmorRepair:
    case Stats::ArmorDamage:
        return Armor;
    case Stats::ShieldRepair:
    case Stats::ShieldDamage:
        return Shields;
    case Stats::PointDefenceRepair:
    case Stats::PointDefenceDamage:
        return MissileDefenceAmmo;
    default:
        return 0;
    }
}

bool Ship::MarkDestroyed() {
    // The flag is set before the rest, so a second call, even one made from the steps below,
    // returns false and changes nothing.
    if (std::exchange(_destroyedFlag, true)) {
        return false;
    }
    Health = 0;
    StopAttacking();
    for (Ship* ship : All()) {
        std::erase(ship->Targets, Engine::Ref(this));
    }
    if (Battlefield* battle = Battlefield::Current()) {
        battle->AllShips.MarkDestroyed(*this);
        battle->RemoveShip(*this);
    }
    return true;
}

void Ship::DestroyShip() {
    // MarkDestroyed returns true only once, so two fatal hits cannot start two break-ups.
    if (MarkDestroyed() && ShipModel) {
        ShipModel->MarkSide(SideMark::None);
        StartRoutine(Coroutine_BreakApart());
    }
}

Engine::Routine Ship::Coroutine_BreakApart() {
    constexpr int Blasts = 3;
    constexpr float SoundDelay = 0.4f;
    constexpr float FirstWait = 0.5f;
    constexpr float WaitStep = 1.0f / 26;
    constexpr float ScalePerSizeClass = 0.2f;
    constexpr float ScaleStep = 0.01f;

    PersonalUtility::Delay([this] { ShipExlosioEffect->Play(); }, SoundDelay, *this);
    float scale = ScalePerSizeClass * static_cast<float>(ShipData->SizeClass);
    float wait = FirstWait;
    // The waits are 0.5, about 0.46 and about 0.42 seconds, so the wreck follows some 1.4 seconds
    // after the first blast. For a size class of 3 the scales are 0.6, 0.61 and 0.62.
    for (int blast = 0; blast < Blasts; ++blast) {
        const Vector3 place = GetTransform().TransformPoint(ShipModel->RandomHitPoint());
        Explosions::Spawn(GameDataManager::Instance->ExplosionPrefab, place, scale);
        co_await Engine::StepSeconds(wait);
        scale += ScaleStep;
        wait -= WaitStep;
    }
    LeaveWreck();
}

void Ship::LeaveWreck() {
    if (auto* explode = ShipModel->GetObject().Get<Explode>()) {
        explode->SetEnabled(true);
    }
    const auto replaceByWreck = [this](const auto& prefab) {
        const Engine::Transform& transform = GetTransform();
        Engine::Object& wreck = prefab->Instantiate(transform.Position(), transform.Rotation());
        wreck.GetTransform().SetLocalScale(ShipData->ModelScale);
        ShipModel->PaintSide(wreck);
        Explosions::Spawn(GameDataManager::Instance->ShipExplosion, transform.Position());
        // Comes last, because the lines above still read the ship's transform, data and model.
        GetObject().Destroy();
    };
    // Made at once if it is not yet, so that the ship is gone in the same step at any frame rate. Assembly has asked
    // for it already.
    if (ShipModel->SeperatedObject) {
        if (const auto wreck = Engine::Assets::Get().LoadNow(ShipModel->SeperatedObject)) {
            replaceByWreck(wreck);
        }
    }
}

} // namespace Quorvex
