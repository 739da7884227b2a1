#pragma once

#include "engine/scene/Layer.h"

namespace Engine {
struct RenderSettings;
} // namespace Engine

namespace Quorvex {

/// Has the renderer copy the picture once the see-through things are drawn, and then draw some layers over it, back to
/// front, so that their materials can bend what lies behind them.
struct GrabScreenFeature {
    struct Settings {
        /// Refracting materials are drawn after the copy whatever their layer.
        Engine::LayerMask LayerMask = 0;
    };

    Settings settings;

    void AddRenderPasses(Engine::RenderSettings& renderer) const;
};

} // namespace Quorvex
