#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Makes the canvas on its object match the screen's width on screens narrower than 9:16, and its height otherwise.
class ScaleModifier : public Engine::Component {
private:
    void OnStart() override;
};

} // namespace Quorvex
