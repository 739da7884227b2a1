#pragma once

#include "data/records/ShipData.h"
#include "engine/assets/AssetReference.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "ships/ITakeDamage.h"
#include "ships/Ownership.h"
#include "ships/replay/Tracks.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Rigidbody;
} // namespace Engine

namespace Quorvex {

class AudioEffect;
class EffectsCooldowns;
class Field;
class Missile;
class ShieldCompnent;
class ShipAgent;
class ShipComponent;
class ShipModel;

using SoundReference = Engine::AssetReference<Engine::AudioClip>;

/// One ship in the scene: a model with a slot for each component, the totals that those components add up to, and the
/// hull and three defence pools that damage wears down. It is assembled from a `ShipData`, which may take a few frames.
class Ship : public Engine::Component, public ITakeDamage {
public:
    using Callback = std::function<void()>;

    /// Makes `object` a ship of this class or a subclass, with its body, steering and sounds.
    template <std::derived_from<Ship> T = Ship>
    static T& Build(Engine::Object& object) {
        T& ship = object.Add<T>();
        ship.AddParts();
        return ship;
    }

    /// Whether the build's hull and level are known. If not, that is logged, and the build is to be left out.
    static bool CanAssemble(const Quorvex::ShipData* shipData);
    /// Places a copy of the game's ship template and starts its assembly; null for a build that cannot be assembled.
    /// `onFinish` may run within this call.
    static Ship* Spawn(Vector3 position, Vector3 forward, std::shared_ptr<Quorvex::ShipData> shipData,
                       std::shared_ptr<PlayerDataPublic> owner, std::function<void(Ship&)> onFinish = {});
    /// Every active ship, the oldest first. Valid until one comes or goes.
    static std::span<Ship* const> All();

    // Assembly. Each callback may be empty, and may run within the call.

    virtual void AssignShipData(std::shared_ptr<Quorvex::ShipData> shipData, std::shared_ptr<PlayerDataPublic> owner,
                                Callback onFinish);
    /// For authoring: lays out the slots under a given model, and mounts nothing.
    virtual void AssignShipDataWithoutModel_Editor(std::shared_ptr<Quorvex::ShipData> shipData,
                                                   Quorvex::ShipModel& model);
    /// Mounts every slot's component anew. The start values stay as they are.
    virtual void ReequipComponents(Callback onFinish);
    /// Takes away all that components have added.
    void ResetStats();
    /// Adds to the displayed total of a damage kind; other kinds have none.
    void AddToDamageTotal(Stats kind, float damagePerSecond);
    bool IsInitialized() const { return _initialized; }

    virtual bool IsFighter() const { return false; }
    /// The ship on display in the editor and the shop, whose engines make no sound.
    virtual bool IsUIShip() const { return false; }
    const std::shared_ptr<PlayerDataPublic>& Owner() const { return Ownership->PlayerOwner; }
    /// The mounted components in slot order, or those of them that are a `T`.
    std::vector<ShipComponent*> Components() const;
    /// The same, added to `components`, for paths that a battle takes again and again.
    void AddComponentsTo(std::vector<ShipComponent*>& components) const;
    template <class T>
    std::vector<T*> ComponentsOf() const {
        std::vector<T*> found;
        for (ShipComponent* component : Components()) {
            if (T* wanted = dynamic_cast<T*>(component)) {
                found.push_back(wanted);
            }
        }
        return found;
    }
    /// The share of shots that miss it.
    float EvasionChance() const;

    // Fighting

    void InitializeTargets();
    /// Jumps in with the best drive, if it has one.
    void InitializeForBattle(Callback onFinish);
    void StartAttacking();
    void StopAttacking();
    void DisableWeapons();
    /// Does nothing for a destroyed ship, after the battle, or in a jump, whose end arms the ship anyway.
    void EnableWeapons();
    void SetTarget(Ship* ship);
    void NotifyMissileDefence(Missile& missile) { MissileDefenceEvent.Raise(missile); }

    // Damage

    void TakeDamage(std::span<const DamageData> damage, Vector3 hitPoint, const Engine::Transform* source) override;
    void RepairDamage(std::span<const DamageData> repair, Vector3 hitPoint, const Engine::Transform* source) override;
    /// Adds `change` to the pool that the kind names, within 0 and its full value.
    void ChangeDefences(Stats kind, float change, Vector3 hitPoint);
    /// For `Heal` and the repair and damage kinds of the three pools; otherwise 0.
    float GetStartingDefence(Stats kind) const;
    float GetCurrentDefence(Stats kind) const;
    virtual void DestroyShip();
    bool IsDestroyed() const { return _destroyedFlag; }
    void SetInvincibility(bool invincible) { _invincible = invincible; }

    // Replays. The ship must be assembled and listed in the battle.

    void SetupRecording();
    void SetupReplay();
    /// Destroys the ship, and leaves its end in the record that is being made.
    void Surrender();

    // Looks and sounds

    /// Also paints the hull's band. Does nothing without a model.
    void SetOutlineColor(Engine::Color color);
    void PlayAudio(const SoundReference& clip, float volume);
    void PlayOneShotAudio(const SoundReference& clip, float volume);

    /// Its number in the battle, by which replays name targets.
    int BattleID = 0;
    std::shared_ptr<Quorvex::ShipData> ShipData;
    std::vector<Engine::Ref<Field>> Fields;
    std::vector<Engine::Ref<Ship>> Targets;
    Engine::Ref<Ship> Target;

    Engine::Ref<Quorvex::ShipAgent> ShipAgent;
    Engine::Ref<Quorvex::ShipModel> ShipModel;
    Engine::Ref<Quorvex::Ownership> Ownership;
    Engine::Ref<Quorvex::EffectsCooldowns> EffectsCooldowns;
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    /// The one shield that is seen.
    Engine::Ref<ShieldCompnent> ActiveShield;
    Engine::Ref<AudioEffect> ShipExlosioEffect;
    Engine::Ref<Engine::AudioSource> ThrusterSourceEffect;

    float StartHealth = 0;
    float Health = 0;
    // A pool is full at its start value times its factor. A new factor shows with the pool's next change.
    float Armor = 0;
    float ArmorAmplify = 0;
    float StartArmor = 0;
    float Shields = 0;
    float ShieldAmplify = 0;
    float StartShields = 0;
    float MissileDefenceAmmo = 0;
    float MissileDefenceAmplify = 0;
    float StartMissileDefenceAmmo = 0;
    float Evasion = 0;
    float StartEvasion = 0;
    // Damage per second, for display.
    float BallisticDamage = 0;
    float EnergyDamage = 0;
    float MissileDamage = 0;
    float AvailableMass = 0;
    float UsedMass = 0;
    float AvailablePower = 0;
    float UsedPower = 0;
    /// The share of hull damage that is left out below half health.
    float DamageNerfPercentage = 0;

    /// It fights by itself; off while the player flies it.
    bool AutoBattle = false;
    /// Every shot at it misses; set during a jump.
    bool Unhittable = false;
    Quorvex::BattleReplayState BattleReplayState = Quorvex::BattleReplayState::None;

    /// Health or a pool may have changed.
    Engine::Event<Ship&> OnTakeDamageEvent;
    /// A missile is on its way here.
    Engine::Event<Missile&> MissileDefenceEvent;
    /// A damage upgrade was mounted and has raised the totals: the editor shows them anew.
    Engine::Event<> OnDamageUpgraded;
    /// The first and the last thing to happen when an assembly completes.
    Engine::Event<> OnShipModelSpawn;
    Engine::Event<> OnShipInitialized;

protected:
    void OnStart() override;
    /// Takes the ship out of the fight; false if that has been done before.
    bool MarkDestroyed();

private:
    struct Pool;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    void AddParts();
    void ApplyHullStats();
    void ApplyMass();
    void AddModel(const Engine::Template<Quorvex::ShipModel>& model);
    Field& AddField(std::size_t index);
    void MountComponents(Callback onFinish);
    void CompleteAssembly(const Callback& onFinish);

    std::optional<Pool> PoolOf(Stats kind);
    Engine::Routine Coroutine_BreakApart();
    void LeaveWreck();

    void RecordHealth();
    void ApplySample(const HealthChangeInstruction& sample);
    Engine::Routine Coroutine_ReplayHealth();

    Engine::Template<Field> _FieldPrefab;
    // The pools without their factors.
    float _armor = 0;
    float _shields = 0;
    float _missileDefence = 0;
    /// Counts assemblies, so that one that has been overtaken goes no further.
    int _assembly = 0;
    std::shared_ptr<HealthData> _healthData;
    bool _initialized = false;
    bool _destroyedFlag = false;
    bool _invincible = false;
    /// The replay clock's time from which the next health sample may be taken.
    float _nextHealthSample = 0;
};

} // namespace Quorvex
