#pragma once

#include "engine/effects/LineRenderer.h"

namespace Quorvex {

/// Holds one straight line between two points of the world.
class LIneRendererController : public Engine::Component {
public:
    explicit LIneRendererController(Engine::LineRenderer& line) : _LineRenderer(line) { line.WorldSpace = true; }

    void SetPoints(Engine::Vector3 point1, Engine::Vector3 point2) { _LineRenderer->Points = {point1, point2}; }

private:
    Engine::Ref<Engine::LineRenderer> _LineRenderer;
};

} // namespace Quorvex
