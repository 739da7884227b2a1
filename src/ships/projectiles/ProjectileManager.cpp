/*
 * Steps the registered projectiles together in four passes: gather those in flight as plain data,
 * advance them on several threads, write the poses back, then handle hits and ends one by one.
 * _bullets and _enabledBullets run in parallel, and a projectile's _moverIndex is its place in
 * both. The flags are only a quick filter: NotifyFired raises one and GatherFlights lowers it a
 * step late, so a raised flag is checked with IsInFlight. A shot fired while hits are handled
 * first moves in the next step.
 */
#include "ships/projectiles/ProjectileManager.h"

#include "base/Prefetch.h"
#include "engine/routines/Jobs.h"
#include "ships/Ship.h"
#include "ships/projectiles/Bullet.h"

namespace Quorvex {
namespace {

/// Fewer flights than this are done before another thread would be awake.
constexpr std::size_t FlightsPerThread = 4096;

} // namespace

void ProjectileManager::Initialize() {
    SceneSingleton::Initialize();
    // Binding runs again whenever a scene is added, so only those that are gone make room.
    std::vector<Engine::Ref<Bullet>> kept = std::exchange(_bullets, {});
    std::erase_if(kept, [](const Engine::Ref<Bullet>& bullet) { return !bullet; });
    _enabledBullets.clear();
    // Numbers the survivors afresh from 0, as their old indices no longer fit once gaps have
    // closed.
    AddBullets(kept);
}

void ProjectileManager::AddBullets(std::span<const Engine::Ref<Bullet>> bullets) {
    for (const Engine::Ref<Bullet>& bullet : bullets) {
        bullet->_moverIndex = _bullets.size();
        _bullets.push_back(bullet);
        _enabledBullets.push_back(bullet->Enabled ? 1 : 0);
    }
    // Room for every projectile in flight at once, taken while the weapons load.
    if (_flights.capacity() < _bullets.size()) {
        // At least doubles, so that many small additions do not each move the vector: a capacity
        // of 100 that has to hold 101 becomes 200.
        _flights.reserve(std::max(_bullets.size(), 2 * _flights.capacity()));
    }
}

void ProjectileManager::NotifyFired(const Bullet& bullet) {
    // A projectile that was never registered has no index and is left alone.
    if (bullet._moverIndex) {
        _enabledBullets.at(*bullet._moverIndex) = 1;
    }
}

void ProjectileManager::MissAllAimedAt(const Ship& ship) {
    for (std::size_t i = NextEnabled(0); i < _bullets.size(); i = NextEnabled(i + 1)) {
        if (IsInFlight(i) && _bullets[i]->TargetShip == &ship) {
            _bullets[i]->WillHit = false;
        }
    }
}

// Searches the flags as text for the next 1. With none left it gives npos, which is above any size
// and so ends the callers' loops.
std::size_t ProjectileManager::NextEnabled(std::size_t from) const {
    return std::string_view(_enabledBullets.data(), _enabledBullets.size()).find(char{1}, from);
}

bool ProjectileManager::IsInFlight(std::size_t index) const {
    return _bullets[index] && _bullets[index]->Enabled;
}

void ProjectileManager::OnPhysicsStep() {
    if (Engine::Time::Delta() <= 0) {
        return;
    }
    GatherFlights();
    // Each thread writes to its own range of _flights and touches no scene object, so no lock is
    // needed.
    Engine::ParallelFor(_flights.size(), FlightsPerThread,
                        [this, deltaTime = Engine::Time::Delta()](std::size_t begin, std::size_t end) {
                            for (std::size_t i = begin; i < end; ++i) {
                                _flights[i].Advance(deltaTime);
                            }
                        });
    // All move before any hits, since a hit may ask where the others are.
    for (const Flight& flight : _flights) {
        Engine::Transform& transform = _bullets[flight.Index]->GetTransform();
        transform.SetLocalPosition(flight.Position);
        transform.SetLocalRotation(flight.Rotation);
    }
    for (const Flight& flight : _flights) {
        Land(flight);
    }
}

/// Pools stand at the origin, so a projectile's local pose is its pose in the world.
void ProjectileManager::GatherFlights() {
    _flights.clear();
    for (std::size_t i = NextEnabled(0); i < _bullets.size(); i = NextEnabled(i + 1)) {
        // This pass only asks for the memory; the next ones read it when it has had time to
        // arrive.
        Base::Prefetch(_bullets[i].Get(), sizeof(Bullet));
        _flights.push_back({.Index = i});
    }
    std::erase_if(_flights, [this](const Flight& flight) {
        _enabledBullets[flight.Index] = IsInFlight(flight.Index) ? 1 : 0;
        return _enabledBullets[flight.Index] == 0;
    });

    const auto transformOf = [this](const Flight& flight) { return &_bullets[flight.Index]->GetTransform(); };
    for (std::size_t i = 0; i < _flights.size(); ++i) {
        Base::PrefetchAhead(_flights, i, sizeof(Engine::Transform), transformOf);
        Flight& flight = _flights[i];
        const Bullet& bullet = *_bullets[flight.Index];
        flight.Position = bullet.GetTransform().LocalPosition();
        flight.Rotation = bullet.GetTransform().LocalRotation();
        flight.Velocity = bullet._MoveSpeed;
        if (bullet.WillHit && bullet.TargetTransform) {
            flight.TargetPoint = bullet.TargetTransform->TransformPoint(bullet.HitOffset);
        }
    }
}

void ProjectileManager::Flight::Advance(float deltaTime) {
    const float step = Velocity * deltaTime;
    if (!TargetPoint) {
        Position += Rotation * Engine::Axis::Forward * step;
        return;
    }
    const Vector3 way = *TargetPoint - Position;
    const Vector3 direction = Engine::Normalized(way);
    if (direction != Vector3()) {
        // At speed 50 and a step of 0.02 seconds it moves 1, so a target 0.6 away is hit. Position
        // still takes the whole step and ends 0.4 beyond.
        Hit = glm::length(way) < step;
        Rotation = Engine::LookRotation(direction);
        Position += direction * step;
    }
}

void ProjectileManager::Land(const Flight& flight) {
    // An earlier hit of this step may have shot it down.
    if (!IsInFlight(flight.Index)) {
        return;
    }
    Bullet& bullet = *_bullets[flight.Index];
    // WillHit is read again, as an earlier hit of this step may have turned this one into a miss.
    if (flight.Hit && bullet.WillHit) {
        bullet._predictedPoint = flight.Position;
        if (bullet.TargetShip) {
            bullet.OnCollisionShip(bullet.TargetShip.Get());
        } else {
            bullet.OnCollisionTarget(bullet.TargetTransform.Get());
        }
    }
    bullet._timeLeft -= Engine::Time::Delta();
    // The hit above may have ended the flight already, and it must not end twice.
    if (bullet.Enabled && bullet._timeLeft <= 0) {
        bullet.OnCollisionShip(nullptr);
    }
    if (bullet.Enabled) {
        bullet.OnFlown();
    }
}

} // namespace Quorvex
