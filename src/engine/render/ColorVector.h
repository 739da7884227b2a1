#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

/// A colour as a shader takes it.
inline Vector4 ToVector(const Color& color) {
    return {color.R, color.G, color.B, color.A};
}

/// Four values from 0 to 1 as a byte each.
inline glm::u8vec4 ToBytes(Vector4 value) {
    return glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
}

} // namespace Engine
