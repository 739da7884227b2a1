#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Turns its object steadily about its own axes in real time, so it goes on while the game is paused.
class Spin : public Engine::Component {
public:
    explicit Spin(Engine::Vector3 degreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}

private:
    void OnFrame() override { GetTransform().Rotate(_degreesPerSecond * Engine::Time::RealDelta()); }

    Engine::Vector3 _degreesPerSecond;
};

} // namespace Quorvex
