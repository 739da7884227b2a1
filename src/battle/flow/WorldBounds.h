#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/math/Geometry.h"

namespace Quorvex {

/// The box in which ships stay: centred on its object, with the local scale as its edge lengths.
class WorldBounds : public SceneSingleton<WorldBounds> {
public:
    Engine::Bounds Box() const {
        return Engine::Bounds::FromCenter(GetTransform().Position(), GetTransform().LocalScale());
    }
    /// The faces themselves are inside.
    bool IsPointOutOfBounds(Engine::Vector3 point) const { return !Box().Contains(point); }
};

} // namespace Quorvex
