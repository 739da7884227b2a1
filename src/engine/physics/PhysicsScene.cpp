#include "engine/physics/PhysicsScene.h"

#include "base/Prefetch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// The share of an overlap that one step undoes. Less than all, so that a crowd settles without shaking.
constexpr float PushShare = 0.25f;
/// World units a second: a ship that jumps into another slides out and is not flung.
constexpr float MaxPushSpeed = 10.0f;

PerRun<PhysicsScene> scene;

} // namespace

PhysicsScene& PhysicsScene::Get() {
    return *scene;
}

PhysicsScene::PhysicsScene() {
    World::Current().AddSystem(Phase::Physics, [this] { PushApart(); });
}

void PhysicsScene::Add(Collider& collider) {
    collider._index = _proxies.size();
    collider.GetTransform().ReportMovesTo(&_outdated);
    _proxies.push_back({.Owner = &collider});
    _outdated = true;
}

void PhysicsScene::Remove(const Collider& collider) {
    _proxies.back().Owner->_index = collider._index;
    _proxies[collider._index] = _proxies.back();
    _proxies.pop_back();
}

void PhysicsScene::Reshape(const Collider& collider) {
    _proxies[collider._index].Version.reset();
    _outdated = true;
}

std::span<const PhysicsScene::Proxy> PhysicsScene::Current() {
    if (std::exchange(_outdated, false)) {
        for (std::size_t i = 0; i < _proxies.size(); ++i) {
            Base::PrefetchAhead(_proxies, i, sizeof(Transform),
                                [](const Proxy& later) { return &later.Owner->GetTransform(); });
            Proxy& proxy = _proxies[i];
            const std::uint32_t version = proxy.Owner->GetTransform().Version();
            if (proxy.Version != version) {
                proxy.Version = version;
                proxy.Volume = proxy.Owner->WorldShape();
                proxy.Radius = proxy.Volume.BoundingRadius();
            }
        }
    }
    return _proxies;
}

void PhysicsScene::PushApart() {
    if (!GatherSolids()) {
        return;
    }
    // Sorted along x, each solid need only be held against those that begin before it ends.
    std::ranges::sort(_solids, {}, &Solid::MinX);
    for (auto a = _solids.begin(); a != _solids.end(); ++a) {
        const float maxX = a->Of->Volume.Center.x + a->Of->Radius;
        for (auto b = a + 1; b != _solids.end() && b->MinX <= maxX; ++b) {
            if (a->Body != b->Body && a->Of->IsNear(b->Of->Volume.Center, b->Of->Radius)) {
                Push(*a, *b);
            }
        }
    }
    for (const Solid& solid : _solids) {
        if (solid.Body != nullptr && solid.Body->_push != Vector3()) {
            const Vector3 push = std::exchange(solid.Body->_push, {});
            solid.Body->GetTransform().Translate(ClampLength(push, MaxPushSpeed * Time::PhysicsDelta));
        }
    }
}

/// False when none of them can move.
bool PhysicsScene::GatherSolids() {
    _solids.clear();
    bool anyMoves = false;
    for (const Proxy& proxy : Current()) {
        const float minX = proxy.Volume.Center.x - proxy.Radius;
        if (proxy.Owner->IsTrigger || !std::isfinite(minX)) {
            continue;
        }
        Rigidbody* body = proxy.Owner->Body();
        const float inverseMass = body != nullptr && body->IsLive() ? body->InverseMass() : 0.0f;
        _solids.push_back({minX, &proxy, body, inverseMass});
        anyMoves = anyMoves || inverseMass > 0.0f;
    }
    return anyMoves;
}

void PhysicsScene::Push(const Solid& a, const Solid& b) {
    const auto yield = [](const Solid& pushed, const Solid& pusher) {
        const LayerMask layer = MaskOf(pusher.Of->Owner->GetObject().GetLayer());
        return pushed.Body != nullptr && (pushed.Body->PushedBy & layer) != 0 ? pushed.InverseMass : 0.0f;
    };
    const float yieldOfA = yield(a, b);
    const float yieldOfB = yield(b, a);
    if (yieldOfA + yieldOfB == 0.0f) {
        return;
    }
    const std::optional<Vector3> separation = a.Of->Volume.Separation(b.Of->Volume);
    if (!separation) {
        return;
    }
    const Vector3 push = *separation * (PushShare / (yieldOfA + yieldOfB));
    if (yieldOfA > 0.0f) {
        a.Body->_push += push * yieldOfA;
    }
    if (yieldOfB > 0.0f) {
        b.Body->_push -= push * yieldOfB;
    }
}

} // namespace Engine
