#pragma once

#include "core/framework/SceneSingleton.h"

namespace Quorvex {

class Bullet;
class Ship;

/// Moves all projectiles of a battle in one job a physics step, then handles their hits in the order of their
/// registration. Most of them rest in their pools at any time, and cost a byte's look each.
class ProjectileManager : public SceneSingleton<ProjectileManager> {
public:
    void Initialize() override;

    void AddBullets(std::span<const Engine::Ref<Bullet>> bullets);
    /// A registered projectile has begun a flight.
    void NotifyFired(const Bullet& bullet);

    /// Makes every projectile that is bound for the ship, or for one of its slots, fly on as a miss.
    void MissAllAimedAt(const Ship& ship);

private:
    /// One projectile's share of the job: plain data, so that any thread may advance it.
    struct Flight {
        void Advance(float deltaTime);

        std::size_t Index = 0;
        Vector3 Position;
        Quaternion Rotation;
        float Velocity = 0;
        /// Without one it flies straight on.
        std::optional<Vector3> TargetPoint;
        bool Hit = false;
    };

    void OnPhysicsStep() override;

    std::size_t NextEnabled(std::size_t from) const;
    bool IsInFlight(std::size_t index) const;
    void GatherFlights();
    void Land(const Flight& flight);

    std::vector<Engine::Ref<Bullet>> _bullets;
    /// 1 from a projectile's firing until the step after its end.
    std::vector<char> _enabledBullets;
    std::vector<Flight> _flights;
};

} // namespace Quorvex
