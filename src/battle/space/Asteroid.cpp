/*
 * Wears a rock down with each hit and, when its health is used up, swaps it for a broken model
 * whose fragments are thrown outwards. The health is drawn at the start, and the force of the last
 * hit alone decides how hard the fragments fly.
 */
#include "battle/space/Asteroid.h"

#include "battle/space/SpaceContent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace Quorvex {
namespace {

constexpr float ExplosionRadius = 1;

} // namespace

Asteroid::Asteroid(const AsteroidModel& model, SpaceModel broken)
    : _ExplosionMulitplayer(model.ExplosionMultiplier), _ForceMultiplayer(model.ForceMultiplier),
      _MinHealth(model.HealthRange.x), _MaxHealth(model.HealthRange.y), _BrokenAsteroid(std::move(broken)) {}

void Asteroid::OnStart() {
    // Whether asteroids ever start is up to the quality preset, which must not change how a seed plays.
    _health = Engine::CosmeticRandom().Range(_MinHealth, _MaxHealth);
}

void Asteroid::TakeDamage(std::span<const DamageData> damages, Vector3 hitPoint, const Engine::Transform* damaging) {
    float force = 0;
    for (const DamageData& damage : damages) {
        force += damage.BulletDamage;
    }
    _health -= force;
    // With 40 health left, damages of 30 and 20 leave -10 and break the rock with a force of 50. A
    // rock already waiting for its destruction can still be hit, and must not break twice.
    if (_health <= 0 && !GetObject().IsDoomed()) {
        Break(force, hitPoint, damaging);
    }
}

void Asteroid::RepairDamage(std::span<const DamageData>, Vector3, const Engine::Transform*) {}

void Asteroid::Break(float force, Vector3 hitPoint, const Engine::Transform* damaging) {
    const Vector3 centre = GetTransform().Position();
    // Without a damaging transform there is no impulse, and only the explosion moves the
    // fragments.
    const Vector3 direction = damaging ? Engine::Normalized(hitPoint - damaging->Position()) : Vector3();
    Engine::Object& broken = _BrokenAsteroid.Instantiate(centre, GetTransform().Rotation());
    for (Engine::Rigidbody* fragment : broken.GetAllInChildren<Engine::Rigidbody>()) {
        fragment->AddImpulseAt(direction * force * _ForceMultiplayer, hitPoint);
        fragment->AddExplosionForce(_ExplosionMulitplayer * force, centre, ExplosionRadius);
        // Fragments must leave the broken root before it is destroyed below, or they would go with
        // it.
        fragment->GetObject().SetParent(GetObject().Parent());
    }
    broken.Destroy();
    GetObject().Destroy();
}

} // namespace Quorvex
