#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

/// The run's live colliders with their shapes in world space, packed so that a query can sweep them all in a few
/// microseconds; only those whose transforms have moved are taken again. In each physics step it eases overlapping
/// bodies apart. Internal to the physics folder.
class PhysicsScene {
public:
    struct Proxy {
        bool IsNear(Vector3 center, float radius) const {
            const float reach = Radius + radius;
            return SquaredLength(Volume.Center - center) <= reach * reach;
        }

        float Radius = 0.0f;
        Solid Volume;
        Collider* Owner = nullptr;
        /// The transform's version that `Volume` was taken at.
        std::uint32_t Version = 0;
    };

    /// Which colliders a look at the scene needs up to date.
    struct Wanted {
        LayerMask Layers = AllLayers;
        /// Passes over triggers.
        bool SolidOnly = false;

        bool Everything() const { return Layers == AllLayers && !SolidOnly; }
        bool Has(const Collider& collider) const;
    };

    static PhysicsScene& Get();

    PhysicsScene();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Reshape(const Collider& collider);
    /// Every live collider; those that `wanted` has are brought up to date, and only they may be read.
    std::span<const Proxy> Current(const Wanted& wanted);

private:
    /// A collider that takes part in the pushing.
    struct Solid {
        /// Where it begins along the axis of the sweep.
        float Min = 0.0f;
        const Proxy* Of = nullptr;
        Rigidbody* Body = nullptr;
        /// 0 for one that stands fast.
        float InverseMass = 0.0f;
        LayerMask Layer = 0;
        LayerMask PushedBy = 0;
    };

    void Take(Proxy& proxy);
    /// Takes the shape again if the collider's transform has moved since.
    void Retake(Proxy& proxy, const Transform& transform);
    void PushApart();
    bool GatherSolids();
    int WidestAxis() const;
    static void Push(const Solid& a, const Solid& b);

    std::vector<Proxy> _proxies;
    std::vector<Solid> _solids;
    /// The colliders' transforms list themselves here when they move.
    MoveLog _moves;
    /// Some that have moved were passed over since the log was last emptied, so the log does not hold them all.
    bool _checkAll = false;
};

} // namespace Engine
