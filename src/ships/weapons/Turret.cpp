/*
 * Builds a turret's parts, works out its damage and drives its fire. `Use` starts either the
 * replay or the automatic loop, which waits out the cooldown, finds a target and awaits a salvo.
 * Special actions take another way in, through `Fire`, but both end in `RestartSalvo`, so they
 * share one salvo routine, one target and one cooldown. `_DamageDatas` and `_upgradeDps` run in
 * parallel by index and must grow together.
 */
#include "ships/weapons/Turret.h"

#include "core/audio/AudioEffect.h"
#include "core/localization/Localization.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "ships/Battlefield.h"
#include "ships/Field.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

/// The weapons of a ship open fire at different times within this many seconds.
constexpr float LongestStartDelay = 5;
// Between the weapons of a combined special action.
constexpr float ShortestStagger = 0.1f;
constexpr float LongestStagger = 0.3f;
/// Turrets have their modelled size on a hull whose slots are this large.
constexpr float ModelledSlotSize = 0.31f;
/// Below this share of the picture's height a part is not worth drawing.
constexpr float SmallestShare = 0.008f;

Engine::Transform& AddPart(Engine::Object& parent, std::string name, Engine::MeshPtr mesh) {
    Engine::Object& part = parent.AddChild(std::move(name));
    // The null mesh as a detail level means that nothing is drawn below that share.
    part.Add<Engine::MeshRenderer>(std::move(mesh)).DetailLevels = {{SmallestShare, nullptr}};
    return part.GetTransform();
}

} // namespace

void Turret::Fields(Base::JsonFields& fields) {
    ShipComponent::Fields(fields);
    JSON_MEMBERS(fields, _RangeTactic, _BulletCount, _DelayBetweenBullets, _DamageDatas, _ShownDpsShare, _Look, _Sound);
    RequirePositive(fields, "_BulletCount", static_cast<float>(_BulletCount));
    RequirePositive(fields, "_CooldownMin", _CooldownMin);
    RequirePositive(fields, "the number of _DamageDatas", static_cast<float>(_DamageDatas.size()));
    // Gives each loaded damage kind its upgrade slot, which `GetDamageDatas` reads by the same
    // index.
    _upgradeDps.resize(_DamageDatas.size());
}

void Turret::BuildParts() {
    ShipComponent::BuildParts();
    if (!_Sound.empty()) {
        _shootSFX = GetObject().Add<AudioEffect>(_Sound);
    }
    // Without a model both transforms stay null, which `AddMuzzle` and `FitTo` check for.
    if (!_Look.Model) {
        return;
    }
    _TurrenTransform = AddPart(GetObject(), "Head", _Look.HeadMesh);
    // A child of the head, so it follows the head's turn and scale.
    _BarrelTransform = AddPart(_TurrenTransform->GetObject(), "Barrel", _Look.BarrelMesh);
    _BarrelTransform->SetLocalPosition(_Look.Model->Pivot);
    _BarrelTransform->SetLocalEulerAngles({-_Look.Model->RestPitch, 0, 0});
}

Engine::Object& Turret::AddMuzzle() const {
    if (!_BarrelTransform) {
        return GetObject().AddChild("Muzzle");
    }
    Engine::Object& muzzle = _BarrelTransform->GetObject().AddChild("Muzzle");
    // `_BarrelTransform` is set only when there is a model, so the model can be read here.
    muzzle.GetTransform().SetLocalPosition({0, 0, _Look.Model->Muzzle});
    return muzzle;
}

void Turret::AssignShip(Ship& ship) {
    ShipComponent::AssignShip(ship);
    _initialized = false;
    // Has to precede the loop, which adds the `Dps` values that this sets to the ship's totals.
    FitTo(ship);
    for (const DamageData& damage : GetDamageDatas()) {
        ship.AddToDamageTotal(damage.Type, damage.Dps);
    }
}

void Turret::FitTo(const Ship& ship) {
    for (DamageData& damage : _DamageDatas) {
        // The share affects only this figure; `GetDamageDatas` works out bullet damage from the
        // full stat.
        damage.Dps = Data->GetStat(damage.Type) * _ShownDpsShare;
    }
    if (_TurrenTransform && ship.ShipData->UIFieldSize > 0) {
        // A slot size of 0.62 doubles the turret; a size of 0 leaves the scale alone.
        _TurrenTransform->SetLocalScale(ship.ShipData->UIFieldSize / ModelledSlotSize);
    }
}

const std::vector<DamageData>& Turret::GetDamageDatas() {
    for (std::size_t i = 0; i < _DamageDatas.size(); ++i) {
        const float dps = Data->GetStat(_DamageDatas[i].Type) + _upgradeDps[i];
        // Spreads the damage of a whole longest cooldown over the salvo: 12 a second with a 5 s
        // cooldown and 10 shots gives 6 a bullet.
        _DamageDatas[i].BulletDamage = dps * _CooldownMax / static_cast<float>(ShotsPerSalvo());
    }
    return _DamageDatas;
}

std::size_t Turret::DamageRoom() const {
    // Upgrades raise ballistic, energy or missile damage.
    constexpr std::size_t UpgradableKinds = 3;
    // An upper bound, reached if each upgradable kind is new to this turret and gets its own
    // entry.
    return _DamageDatas.size() + UpgradableKinds;
}

void Turret::RaiseDamage(Stats kind, float dps) {
    const auto index =
        static_cast<std::size_t>(std::ranges::find(_DamageDatas, kind, &DamageData::Type) - _DamageDatas.begin());
    // `find` gives the end when the turret lacks this kind, so the index equals the size and the
    // new entry lands exactly there.
    if (index == _DamageDatas.size()) {
        _DamageDatas.push_back({.Type = kind});
        _upgradeDps.push_back(0);
    }
    _DamageDatas[index].Dps += dps;
    _upgradeDps[index] += dps;
}

void Turret::Use() {
    ShipComponent::Use();
    // Using the turret again replaces the running loop instead of adding a second one.
    _useCoroutine.Stop();
    _useCoroutine =
        StartRoutine(BattleReplayState == BattleReplayState::Replay ? Coroutine_Replay() : Implementation_Use());
}

void Turret::Disable() {
    ShipComponent::Disable();
    StopAllRoutines();
    // Stopping the routines also cuts off `Coroutine_SpecialUseDelayAction` before it clears this
    // flag, and a flag left set would block later combined actions.
    waitForExecutionToFinish = false;
}

Engine::Routine Turret::Implementation_Use() {
    co_await Engine::StepSeconds(Engine::Random().Range(0.0f, LongestStartDelay));
    while (true) {
        if (Cooldown() > 0) {
            co_await Engine::StepSeconds(Cooldown());
            // Checks again after the wait, because a special action may have started a new
            // cooldown meanwhile.
            continue;
        }
        // In manual play a special weapon only idles in this loop and fires through
        // `SpecialActionUse`.
        if (!SpecialAction || _ownerShip->AutoBattle) {
            FindTarget();
            if (_target) {
                RecordSalvo();
                StartCooldownCounter(0);
                co_await RestartSalvo();
            }
        }
        // Without this wait, a loop with no target would never yield.
        co_await Engine::PhysicsStep();
    }
}

// Stops a salvo still under way, so two never overlap, and returns the handle for the caller to
// await.
Engine::RoutineHandle Turret::RestartSalvo() {
    turretCoroutine.Stop();
    turretCoroutine = StartRoutine(Coroutine_Turret());
    return turretCoroutine;
}

Engine::Routine Turret::Coroutine_Turret() {
    co_await Coroutine_Turn();
    // Turning takes time, and the target may be gone by the end of it.
    if (_target) {
        co_await Coroutine_Shoot();
    }
}

void Turret::PlayShotSound() const {
    if (_shootSFX) {
        _shootSFX->Play();
    }
}

void Turret::SpecialActionUse() {
    if (!CombinedActionByCategory && !CombinedActionByComponent) {
        Fire(0);
    } else if (!std::exchange(waitForExecutionToFinish, true)) {
        // While the flag is set, further requests are dropped rather than queued.
        StartRoutine(Coroutine_SpecialUseDelayAction());
    }
}

void Turret::Fire(float cooldown) {
    if (!_ownerShip->AutoBattle && Cooldown() <= 0) {
        StartRoutine(Coroutine_SpecialUse(cooldown));
    }
}

Engine::Routine Turret::Coroutine_SpecialUse(float customCooldown) {
    FindTarget();
    if (_target) {
        // Begins only once there is a target, so a failed attempt costs no cooldown.
        StartCooldownCounter(customCooldown);
        co_await RestartSalvo();
    } else if (Battlefield* battle = Battlefield::Current()) {
        battle->ShowSpecialActionMessage(Localization::GetText("Target unavailable!"));
    }
}

Engine::Routine Turret::Coroutine_SpecialUseDelayAction() {
    // Drawn once, so that all weapons of the combined action get the same cooldown.
    const float cooldown = Engine::Random().Range(_CooldownMin, _CooldownMax);
    for (std::size_t slot = 0; slot < _ownerShip->Fields.size(); ++slot) {
        auto* turret = _ownerShip->Fields[slot]->AssignedComponent.As<Turret>();
        if (turret != nullptr && SharesActionWith(*turret)) {
            // This turret is reached here as well, as it matches itself. One still cooling down
            // ignores the call, but its stagger is waited out all the same.
            turret->Fire(cooldown);
            co_await Engine::StepSeconds(Engine::Random().Range(ShortestStagger, LongestStagger));
        }
    }
    waitForExecutionToFinish = false;
}

bool Turret::SharesActionWith(const ShipComponent& other) const {
    // Category takes precedence if both flags are set.
    return CombinedActionByCategory ? other.Data->CateogyID == Data->CateogyID : other.Data->Name == Data->Name;
}

} // namespace Quorvex
