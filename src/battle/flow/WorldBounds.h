#pragma once

#include "core/framework/SceneSingleton.h"

namespace Quorvex {

/// The box in which ships stay: centred on its object, with the local scale as its edge lengths.
class WorldBounds : public SceneSingleton<WorldBounds> {
public:
    /// The faces themselves are inside.
    bool IsPointOutOfBounds(Engine::Vector3 point) const {
        const Engine::Vector3 centre = GetTransform().Position();
        const Engine::Vector3 half = GetTransform().LocalScale() / 2.0f;
        return glm::any(glm::lessThan(point, centre - half)) || glm::any(glm::greaterThan(point, centre + half));
    }
};

} // namespace Quorvex
