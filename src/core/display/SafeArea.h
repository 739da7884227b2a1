#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Keeps a rectangle that is stretched over its canvas clear of notches and rounded corners, and makes the canvas
/// taller by what that costs.
class SafeArea : public Engine::Component {
private:
    void OnStart() override;
};

} // namespace Quorvex
