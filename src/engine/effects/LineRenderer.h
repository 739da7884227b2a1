#pragma once

#include "engine/effects/Effect.h"

namespace Engine {

/// A ribbon through a list of points that always shows the camera its flat side: beams, routes, links.
class LineRenderer : public Effect {
public:
    void Draw(EffectBatch& batch) const override;

    std::vector<Vector3> Points{{0, 0, 0}, {0, 0, 1}};
    /// Otherwise the points are in its object's space, and the object's x scale multiplies the widths.
    bool WorldSpace = false;
    EffectPaint Paint{.Shape = EffectShape::Beam};
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;
    /// Far away it is drawn no thinner than this many pixels of a picture 720 high, unless its width is 0.
    float MinPixels = 0;
};

} // namespace Engine
