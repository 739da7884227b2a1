/*
 * Flies a missile that can be shot down, with its looks on a body that swings away from the
 * straight line along which ProjectileManager moves it. Init arms it for a flight, OnFlown places
 * the body after a step, and a collision or lost health ends the flight. Its trails are then
 * detached to fade where they are, and others take their places for the next flight. SetBody has
 * to come before Prepare, which copies the trails that it found.
 */
#include "ships/projectiles/Missile.h"

#include "engine/effects/TrailRenderer.h"
#include "engine/scene/World.h"
#include "ships/Ship.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {
namespace {

/// A missile that leaves at least this far off its target's bearing swings out to that side (a sine).
constexpr float DeliberateDeflection = 0.2f;
/// Any other swings upwards, rolled by up to this many degrees.
constexpr float WidestRoll = 100;
// Half way, where p * (1 - p) is at its largest.
constexpr float TopOfArc = 0.5f;

} // namespace

Missile::Missile(const ProjectileRecipe& recipe) : Bullet(recipe), Health(recipe.Health) {}

void Missile::SetBody(Engine::Object& body) {
    _body = body.GetTransform();
    for (Engine::TrailRenderer* trail : body.GetAllInChildren<Engine::TrailRenderer>()) {
        const Engine::Transform& transform = trail->GetTransform();
        _Trails.emplace_back(trail);
        _trailMounts.push_back({.Parent = trail->GetObject().Parent(),
                                .Position = transform.LocalPosition(),
                                .Rotation = transform.LocalRotation(),
                                .Scale = transform.LocalScale()});
    }
}

void Missile::Init() {
    Arm();
    // Arm has to come first: it clears IsTargetedByDefence, and so would wipe a claim made in
    // answer to this notice.
    if (TargetShip && WillHit) {
        TargetShip->NotifyMissileDefence(*this);
    }
}

void Missile::Arm() {
    Bullet::Init();
    _health = Health;
    IsTargetedByDefence = false;
    Destroyed = false;
    SetTrails(true);
    ChooseArc();
}

void Missile::ChooseArc() {
    _launchPoint = GetTransform().Position();
    _progress = 0;
    _swing = {};
    _body->SetLocalPosition({});
    _body->SetLocalRotation({});
    if (Recipe().Arc <= 0 || !TargetTransform) {
        return;
    }
    const Vector3 way = TargetTransform->Position() - _launchPoint;
    // Its length is the sine of the angle between nose and bearing: 30 degrees off gives 0.5,
    // which counts as deliberate, and 10 degrees gives 0.17, which does not.
    Vector3 side = Engine::ProjectOnPlane(GetTransform().Forward(), Engine::Normalized(way));
    if (glm::length(side) < DeliberateDeflection) {
        const float roll = Engine::Random().Range(-WidestRoll, WidestRoll);
        side = GetTransform().Rotation() * Engine::AngleAxis(roll, Engine::Axis::Forward) * Engine::Axis::Up;
    }
    // With a target 100 away and an Arc of 0.2, the body swings out by 20 at the top.
    _swing = Engine::Normalized(side) * glm::length(way) * Recipe().Arc;
}

void Missile::OnFlown() {
    if (_swing == Vector3() || !TargetTransform) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    const float flown = glm::distance(_launchPoint, position);
    const float whole = flown + glm::distance(position, TargetTransform->TransformPoint(HitOffset));
    if (whole <= 0) {
        return;
    }
    // A miss never swings back in, and so passes wide of the ship.
    _progress = std::max(_progress, WillHit ? flown / whole : std::min(flown / whole, TopOfArc));
    // The 4 brings the peak to one whole _swing, as 4 * 0.5 * 0.5 = 1. After 30 of 100 the body is
    // out by 4 * 0.3 * 0.7 = 0.84 of it.
    const Vector3 swing = GetTransform().InverseTransformDirection(_swing) * 4.0f;
    _body->SetLocalPosition(swing * _progress * (1 - _progress));
    // The nose follows the slope of that curve: outwards at first, straight ahead half way,
    // inwards after.
    _body->SetLocalRotation(Engine::LookRotation(Engine::Axis::Forward * whole + swing * (1 - 2 * _progress)));
}

void Missile::TakeDamage(std::span<const DamageData> damageDatas, Vector3, const Engine::Transform*) {
    for (const DamageData& damage : damageDatas) {
        _health -= damage.BulletDamage;
    }
    // Shot down, it ends as it does when its time runs out, with no ship hit.
    if (_health <= 0) {
        OnCollisionShip(nullptr);
    }
}

void Missile::OnCollisionShip(Ship* ship) {
    if (Destroyed || (ship != nullptr && IsOwnSide(*ship))) {
        return;
    }
    LeaveTrails();
    Bullet::OnCollisionShip(ship);
    Destroyed = true;
}

void Missile::OnCollisionTarget(Engine::Transform* target) {
    LeaveTrails();
    Bullet::OnCollisionTarget(target);
}

void Missile::Prepare(std::size_t damageKinds) {
    Bullet::Prepare(damageKinds);
    // Each flight leaves one set behind; a second flight within a trail's life needs another, which is rare.
    _leftTrails.reserve(2 * _Trails.size());
    for (std::size_t mount = 0; mount < _Trails.size(); ++mount) {
        const Engine::TrailRenderer& carried = *_Trails[mount];
        Engine::TrailRenderer& spare = Engine::CopyOf(carried, carried.GetObject().Parent());
        spare.GetObject().SetParent(nullptr);
        spare.SetEmitting(false);
        spare.Clear();
        _leftTrails.push_back({.Mount = mount, .Trail = spare});
    }
}

/// Comes before the missile is deactivated, which would wipe them.
void Missile::LeaveTrails() {
    // Replacement looks into the trails listed here, so destroyed ones go first.
    std::erase_if(_leftTrails, [](const LeftTrail& left) { return !left.Trail; });
    for (std::size_t mount = 0; mount < _Trails.size(); ++mount) {
        Engine::TrailRenderer& old = *_Trails[mount];
        // Fetched while the old trail is still mounted, since a copy takes its parent from it.
        Engine::TrailRenderer& replacement = Replacement(mount);
        old.GetObject().SetParent(nullptr);
        old.SetEmitting(false);
        _leftTrails.push_back({.Mount = mount, .Trail = old});
        _Trails[mount] = replacement;
    }
    SetTrails(false);
}

Engine::TrailRenderer& Missile::Replacement(std::size_t mount) {
    const auto faded = std::ranges::find_if(
        _leftTrails, [mount](const LeftTrail& left) { return left.Mount == mount && left.Trail->IsEmpty(); });
    if (faded == _leftTrails.end() || !_trailMounts[mount].Parent) {
        const Engine::TrailRenderer& carried = *_Trails[mount];
        return Engine::CopyOf(carried, carried.GetObject().Parent());
    }
    Engine::TrailRenderer& trail = *faded->Trail;
    _leftTrails.erase(faded);
    const TrailMount& place = _trailMounts[mount];
    Engine::Transform& transform = trail.GetTransform();
    trail.GetObject().SetParent(place.Parent.Get(), Engine::Keep::Local);
    transform.SetLocalPosition(place.Position);
    transform.SetLocalRotation(place.Rotation);
    transform.SetLocalScale(place.Scale);
    return trail;
}

void Missile::SetTrails(bool enabled) {
    for (const auto& trail : _Trails) {
        // Clearing before emission starts keeps a streak from joining the end of one flight to the
        // start of the next.
        trail->Clear();
        trail->SetEmitting(enabled);
    }
}

} // namespace Quorvex
