#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Rigidbody;
} // namespace Engine

namespace Quorvex {

/// The pieces of a shattered slug. Each break flings them from where the slug ended; they tumble for a while, shrink to
/// nothing and go out, and wait for the next break. It stands at the origin, so its pieces' places are their places in
/// the world.
class MassBulletBroken : public Engine::Component {
public:
    explicit MassBulletBroken(float force) : _Force(force) {}

    /// Adds pieces, which wait for a break.
    void AddPieces(int count);
    /// Flings every piece away from `point`.
    void Break(Vector3 point, Quaternion rotation);
    /// No piece is still tumbling, so it may break again.
    bool IsDone() const;

private:
    Engine::Routine Coroutine_ShrinkDebrees(Engine::Ref<Engine::Object> piece);

    float _Force;
    std::vector<Engine::Ref<Engine::Rigidbody>> _Rigidbodies;
};

} // namespace Quorvex
