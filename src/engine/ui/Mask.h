#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shows its descendants, and lets the pointer hit them, only inside its rectangle, or inside the outline of a `Shape`
/// on the same object. Masks nest, may be rotated and cost no draw call.
class Mask final : public Component {
public:
    /// Only outside instead: a hole.
    bool Inverse = false;
};

} // namespace Engine
