/*
 * Times one physics frame of a crowded fight. Each round nudges all the ships, steps the world and
 * then casts rays from some of them, so the rays meet the positions of that same frame. Filling
 * the world happens before the timed loop.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr int ShipCount = 400;
constexpr int RaysPerFrame = 40;
constexpr float MeleeRadius = 40.0f;

Object& AddShip() {
    Object& ship = Object::Create("Ship");
    ship.GetTransform().SetPositionAndRotation(Random().InsideUnitSphere() * MeleeRadius, Random().Rotation());
    ship.Add<Rigidbody>();
    ship.Add<BoxCollider>(Vector3(2.0f, 1.0f, 6.0f));
    ship.AddChild("Shield").Add<SphereCollider>(4.0f).IsTrigger = true;
    return ship;
}

/// One frame of a close melee: every ship moves and is pushed, and some of them fire.
void PhysicsFrameOf400Ships(benchmark::State& state) {
    World world;
    std::vector<Transform*> ships;
    for (int i = 0; i < ShipCount; ++i) {
        ships.push_back(&AddShip().GetTransform());
    }
    // Kept across rays and frames, so that its storage can be reused.
    std::vector<RaycastHit> hits;
    for ([[maybe_unused]] auto frame : state) {
        for (Transform* ship : ships) {
            // The clamp keeps the crowd equally dense however many rounds run: a ship at 40 pushed
            // outwards to 40.1 is put back at 40.
            ship->SetPosition(ClampLength(ship->Position() + Random().OnUnitSphere() * 0.1f, MeleeRadius));
        }
        world.Step(Time::PhysicsDelta);
        // The first 40 of the 400 ships fire, so RaysPerFrame must not exceed ShipCount.
        for (int i = 0; i < RaysPerFrame; ++i) {
            Physics::RaycastAll({ships[i]->Position(), ships[i]->Forward()}, 100.0f, AllLayers, hits);
            benchmark::DoNotOptimize(hits.data());
        }
    }
}
BENCHMARK(PhysicsFrameOf400Ships)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
