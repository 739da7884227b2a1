#pragma once

#include "base/JsonFields.h"
#include "engine/math/ColorJson.h"

namespace Engine {
class Object;
}

namespace Quorvex {

/// The flame of an engine. Its sizes are in widths of the nozzle.
struct DrivePlume {
    /// Adds it to a new child of a mount whose scale is the nozzle's width; it burns backwards from there.
    void AddTo(Engine::Object& mount) const;

    Engine::Color Color;
    float Length = 4;
    float Glow = 3;

    JSON_FIELDS(Color, Length, Glow)
};

} // namespace Quorvex
