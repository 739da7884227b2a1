#pragma once

#include "engine/scene/Layer.h"

namespace Engine {

/// What a quality preset sets for all cameras. Bloom and anti-aliasing are each camera's own.
struct RenderSettings {
    /// The settings of this run.
    static RenderSettings& Get();

    /// The share of the screen's resolution at which the 3D is drawn. Canvases stay sharp.
    float RenderScale = 1;
    /// Below 1, coarser detail levels are used sooner.
    float DetailBias = 1;
    /// Whether the screen is copied for refracting materials. Without the copy they are not drawn.
    bool ScreenCopy = true;
    /// Meshes on these layers are drawn after the copy, back to front, as refracting ones always are.
    LayerMask AfterScreenCopy = 0;
};

} // namespace Engine
