#pragma once

#include "battle/space/SpaceAssets.h"
#include "ships/ITakeDamage.h"

namespace Quorvex {

struct AsteroidModel;

/// A rock that breaks into flying fragments once it has taken enough damage.
class Asteroid : public Engine::Component, public ITakeDamage {
public:
    /// `broken` makes a root whose children are the fragments, each with a rigid body.
    Asteroid(const AsteroidModel& model, SpaceModel broken);

    void TakeDamage(std::span<const DamageData> damages, Engine::Vector3 hitPoint,
                    const Engine::Transform* damaging) override;
    void RepairDamage(std::span<const DamageData> damages, Engine::Vector3 hitPoint,
                      const Engine::Transform* damaging) override;
    /// The fragments become children of its parent.
    void Break(float force, Engine::Vector3 hitPoint, const Engine::Transform* damaging);

private:
    void OnStart() override;

    float _ExplosionMulitplayer;
    float _ForceMultiplayer;
    float _MinHealth;
    float _MaxHealth;
    SpaceModel _BrokenAsteroid;
    float _health = 0;
};

} // namespace Quorvex
