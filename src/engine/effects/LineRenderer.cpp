/*
 * Feeds a list of points to the batch as one ribbon, with width and colour running evenly by
 * index, not by distance.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/effects/EffectBatch.h"

namespace Engine {

void LineRenderer::Draw(EffectBatch& batch) const {
    const float scale = WorldSpace ? 1 : std::abs(GetTransform().Scale().x);
    // A single point would make the division below 0 by 0. Leaving before the first point also
    // keeps the batch's ribbon empty.
    if (Points.size() < 2 || std::max(StartWidth, EndWidth) * scale <= 0) {
        return;
    }
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(Points.size() - 1);
        const Vector3 position = WorldSpace ? Points[i] : GetTransform().TransformPoint(Points[i]);
        const float width = batch.AtLeast(Lerp(StartWidth, EndWidth, along) * scale, MinPixels, position);
        batch.AddRibbonPoint({position, width, Lerp(StartColor, EndColor, along)});
    }
    batch.EndRibbon(Paint);
}

} // namespace Engine
