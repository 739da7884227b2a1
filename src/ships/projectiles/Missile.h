#pragma once

#include "ships/ITakeDamage.h"
#include "ships/projectiles/Bullet.h"

namespace Engine {
class TrailRenderer;
} // namespace Engine

namespace Quorvex {

/// A projectile that can be shot down. One that will hit a ship announces itself to that ship's point defence.
///
/// It homes like any projectile, but its body swings out on an arc beside that line, so that a salvo fans out.
class Missile : public Bullet, public ITakeDamage {
public:
    explicit Missile(const ProjectileRecipe& recipe);

    /// Gives it the child that carries its looks, its collider and its trails.
    void SetBody(Engine::Object& body);
    /// What is seen of it, and what point defence aims at.
    Engine::Transform& Body() const { return *_body; }

    void OnCollisionShip(Ship* ship) override;
    void OnCollisionTarget(Engine::Transform* target) override;
    void TakeDamage(std::span<const DamageData> damageDatas, Vector3 hitPoint,
                    const Engine::Transform* source) override;
    void RepairDamage(std::span<const DamageData>, Vector3, const Engine::Transform*) override {}
    void SetTrails(bool enabled);
    /// Also sets a faded trail aside for each that it carries, to be swapped in when it first leaves its trails.
    void Prepare(std::size_t damageKinds) override;

    /// In flight, and going to hit.
    bool IsComing() const { return GetObject().IsActive() && WillHit; }

    float Health;
    /// A point-defence weapon has taken it in this flight.
    bool IsTargetedByDefence = false;
    /// It has exploded in this flight.
    bool Destroyed = false;

protected:
    void Init() override;
    /// `Init` without the announcement.
    void Arm();
    Vector3 VisiblePosition() const override { return _body->Position(); }

    /// Swings the body out along its arc.
    void OnFlown() override;

private:
    void ChooseArc();
    void LeaveTrails();

    /// Where a trail sits on the body, so that one left behind can be taken up again.
    struct TrailMount {
        Engine::Ref<Engine::Object> Parent;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale{1};
    };
    /// A trail that stays where the missile ended while it fades, and then waits for its mount to need it again.
    struct LeftTrail {
        std::size_t Mount = 0;
        Engine::Ref<Engine::TrailRenderer> Trail;
    };

    /// A faded trail of that mount, or else a copy of the one it carries.
    Engine::TrailRenderer& Replacement(std::size_t mount);

    float _health = 0;
    Engine::Ref<Engine::Transform> _body;
    std::vector<Engine::Ref<Engine::TrailRenderer>> _Trails;
    std::vector<TrailMount> _trailMounts;
    /// As many as have been fading at once, which a few flights settle.
    std::vector<LeftTrail> _leftTrails;

    /// From the straight line to the top of the arc.
    Vector3 _swing;
    Vector3 _launchPoint;
    /// The share of the arc that it has flown.
    float _progress = 0;
};

/// Exhausts a ship's point defence, which never sees it coming.
class PointDefenceShredderMissile : public Missile {
public:
    using Missile::Missile;

private:
    void Init() override { Arm(); }
};

/// What an interceptor turret sends at another missile.
class InterceptorMissile : public Missile {
public:
    using Missile::Missile;
};

} // namespace Quorvex
