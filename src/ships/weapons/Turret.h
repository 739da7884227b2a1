#pragma once

#include "data/records/DamageData.h"
#include "ships/components/ShipComponent.h"
#include "ships/weapons/TurretModel.h"

namespace Quorvex {

class AudioEffect;

/// The base of every weapon. It chooses a target, waits out its cooldown, turns and keeps the barrel on the target,
/// obeys the player's special action, and records or replays whom it shot at. What a shot is, is left to the subclass.
class Turret : public ShipComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    void BuildParts() override;
    void AssignShip(Ship& ship) override;
    /// Starts it firing, by itself or as recorded. A second call starts over.
    void Use() override;
    void SpecialActionUse() override;
    void Disable() override;
    void SetupRecording() override;
    void SetupReplay() override;

    /// One salvo, if the player has the ship and the weapon is ready. A `cooldown` of 0 draws one.
    void Fire(float cooldown);

    /// Its damage entries, with what one shot delivers worked out afresh.
    const std::vector<DamageData>& GetDamageDatas();
    /// Adds to the damage it deals each second; of a kind that it lacks, it gains an entry.
    void RaiseDamage(Stats kind, float dps);
    /// As many damage entries as its shots may carry: its own, and one for each kind that an upgrade may add.
    std::size_t DamageRoom() const;

    /// A random point of the ship's hull, in the ship's frame.
    static Vector3 GetVertexOffset(const Ship* ship);

    Engine::Ref<Ship> TargetShip() const { return _targetShip; }

    /// The ship editor calls these when it changes its view; a weapon shows nothing.
    void DisplayRadius() {}
    void HideRadius() {}

protected:
    virtual Engine::Routine Implementation_Use();
    virtual void FindTarget();
    virtual Engine::Routine Coroutine_Turn();
    /// Fires one salvo.
    virtual Engine::Routine Coroutine_Shoot() = 0;
    virtual float GetBulletSpeed() const = 0;
    virtual Engine::Routine Coroutine_FollowTarget();
    /// Over how many shots a salvo's damage is shared.
    virtual int ShotsPerSalvo() const { return _BulletCount; }

    /// Stops the salvo that is under way and starts another: turn, then shoot.
    Engine::RoutineHandle RestartSalvo();
    void StartFollowTarget();
    void StopFollowTarget();

    void SetTarget(Ship* ship);
    /// A shredder's choice: only ships that still have some of the defence that its first damage entry strips.
    void FindTargetWithDefence();
    /// From the weapon to a point; zero if it stands there.
    Vector3 DirectionTo(Vector3 point) const;
    /// Splits a direction in the world into the head's yaw and the barrel's pitch.
    void Aim(Vector3 direction);
    void PlayShotSound() const;
    /// Sets the entries' `Dps` from the catalogue, and sizes the model to the hull.
    void FitTo(const Ship& ship);
    /// A new object at the end of the barrel.
    Engine::Object& AddMuzzle() const;
    Engine::Color Accent() const { return _Look.Accent; }

    int _BulletCount = 1;
    float _DelayBetweenBullets = 0;
    std::vector<DamageData> _DamageDatas;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Ship> _targetShip;

private:
    Engine::Routine Coroutine_Turret();
    Engine::Routine Coroutine_SpecialUse(float customCooldown);
    Engine::Routine Coroutine_SpecialUseDelayAction();
    Engine::Routine Coroutine_Replay();

    template <class Accepts>
    Ship* NearestEnemy(Accepts accepts) const;
    bool SharesActionWith(const ShipComponent& other) const;
    float LeadDistance() const;
    void RecordSalvo();
    /// False when the ship is destroyed or not listed.
    bool TakeRecordedTarget(int battleID);

    /// The head yaws; its child, the barrel, pitches. A weapon without a model has neither.
    Engine::Ref<Engine::Transform> _TurrenTransform;
    Engine::Ref<Engine::Transform> _BarrelTransform;
    Engine::Ref<AudioEffect> _shootSFX;
    TurretLook _Look;
    std::string _Sound;
    /// The distance that suits it; the battle does not consult it.
    RangeTactic _RangeTactic = RangeTactic::MedRange;
    /// The share of the catalogue's figure that is an entry's `Dps`. A torpedo's is counted twice, and so halved.
    float _ShownDpsShare = 1;
    /// What upgrades add to the catalogue's figure, entry by entry.
    std::vector<float> _upgradeDps;

    Engine::RoutineHandle turretCoroutine;
    Engine::RoutineHandle _followCoroutine;
    Engine::RoutineHandle _useCoroutine;
    bool waitForExecutionToFinish = false;

    std::shared_ptr<TurretData> _turretData;
    std::size_t _nextInstruction = 0;
};

} // namespace Quorvex
