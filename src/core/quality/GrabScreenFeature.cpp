/*
 * Switches on the renderer's screen copy and tells it which layers to draw afterwards.
 */
#include "core/quality/GrabScreenFeature.h"

#include "engine/render/RenderSettings.h"

namespace Quorvex {

void GrabScreenFeature::AddRenderPasses(Engine::RenderSettings& renderer) const {
    renderer.ScreenCopy = true;
    renderer.AfterScreenCopy = settings.LayerMask;
}

} // namespace Quorvex
