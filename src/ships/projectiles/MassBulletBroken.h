#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Rigidbody;
} // namespace Engine

namespace Quorvex {

/// A shattered slug. When it starts it flings its pieces away and goes; they tumble for a while and shrink to nothing.
class MassBulletBroken : public Engine::Component {
public:
    explicit MassBulletBroken(float force) : _Force(force) {}

    void AddPieces(int count);

private:
    void OnStart() override;
    static Engine::Routine Coroutine_ShrinkDebrees(Engine::Ref<Engine::Object> piece);

    float _Force;
    std::vector<Engine::Ref<Engine::Rigidbody>> _Rigidbodies;
};

} // namespace Quorvex
