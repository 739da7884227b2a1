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
    collider.GetTransform().ReportMovesTo(&_moves);
    Take(_proxies.emplace_back(Proxy{.Owner = &collider}));
}

void PhysicsScene::Remove(const Collider& collider) {
    _proxies.back().Owner->_index = collider._index;
    _proxies[collider._index] = _proxies.back();
    _proxies.pop_back();
}

void PhysicsScene::Reshape(const Collider& collider) {
    Take(_proxies[collider._index]);
}

void PhysicsScene::Take(Proxy& proxy) {
    proxy.Version = proxy.Owner->GetTransform().Version();
    proxy.Volume = proxy.Owner->WorldShape();
    proxy.Radius = proxy.Volume.BoundingRadius();
}

void PhysicsScene::Retake(Proxy& proxy, const Transform& transform) {
    if (proxy.Version != transform.Version()) {
        Take(proxy);
    }
}

bool PhysicsScene::Wanted::Has(const Collider& collider) const {
    return (MaskOf(collider.GetObject().GetLayer()) & Layers) != 0 && !(SolidOnly && collider.IsTrigger);
}

std::span<const PhysicsScene::Proxy> PhysicsScene::Current(const Wanted& wanted) {
    // When most have moved, one pass in order over all of them is quicker than finding each from its transform. A
    // query for some layers only, or the pushing, which passes over triggers, need not take the others again.
    if (_checkAll || _moves.Size() * 2 > _proxies.size()) {
        _moves.TakeAll([](const Transform&) {});
        const bool everything = wanted.Everything();
        for (std::size_t i = 0; i < _proxies.size(); ++i) {
            Base::PrefetchAhead(_proxies, i, sizeof(Transform),
                                [](const Proxy& later) { return &later.Owner->GetTransform(); });
            if (everything || wanted.Has(*_proxies[i].Owner)) {
                Retake(_proxies[i], _proxies[i].Owner->GetTransform());
            }
        }
        // Those passed over may have moved without being taken again, and the log no longer holds them. Until a look
        // at everything, each look is such a pass; where most move in every frame, as in a battle, it would be anyway.
        _checkAll = !everything;
        return _proxies;
    }
    _moves.TakeAll([this](const Transform& transform) {
        // One that has left keeps the place that it had, which another may hold now.
        for (Component* component : transform.GetObject().Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component);
            if (collider != nullptr && collider->_index < _proxies.size() &&
                _proxies[collider->_index].Owner == collider) {
                Retake(_proxies[collider->_index], transform);
            }
        }
    });
    return _proxies;
}

void PhysicsScene::PushApart() {
    if (!GatherSolids()) {
        return;
    }
    // Sorted along the axis that they spread furthest on, each solid need only be held against those that begin before
    // it ends.
    const int axis = WidestAxis();
    for (Solid& solid : _solids) {
        solid.Min = solid.Of->Volume.Center[axis] - solid.Of->Radius;
    }
    std::ranges::sort(_solids, {}, &Solid::Min);
    for (auto a = _solids.begin(); a != _solids.end(); ++a) {
        const float max = a->Of->Volume.Center[axis] + a->Of->Radius;
        for (auto b = a + 1; b != _solids.end() && b->Min <= max; ++b) {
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
    for (const Proxy& proxy : Current({.SolidOnly = true})) {
        if (proxy.Owner->IsTrigger || !std::isfinite(proxy.Volume.Center.x - proxy.Radius)) {
            continue;
        }
        Rigidbody* body = proxy.Owner->Body();
        const bool moves = body != nullptr && body->IsLive();
        _solids.push_back({.Of = &proxy,
                           .Body = body,
                           .InverseMass = moves ? body->InverseMass() : 0.0f,
                           .Layer = MaskOf(proxy.Owner->GetObject().GetLayer()),
                           .PushedBy = moves ? body->PushedBy : LayerMask{}});
        anyMoves = anyMoves || _solids.back().InverseMass > 0.0f;
    }
    return anyMoves;
}

int PhysicsScene::WidestAxis() const {
    Vector3 sum;
    Vector3 squares;
    for (const Solid& solid : _solids) {
        const Vector3 center = solid.Of->Volume.Center;
        sum += center;
        squares += center * center;
    }
    const float count = static_cast<float>(_solids.size());
    const Vector3 spread = squares * count - sum * sum;
    return spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
}

void PhysicsScene::Push(const Solid& a, const Solid& b) {
    const auto yield = [](const Solid& pushed, const Solid& pusher) {
        return (pushed.PushedBy & pusher.Layer) != 0 ? pushed.InverseMass : 0.0f;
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
