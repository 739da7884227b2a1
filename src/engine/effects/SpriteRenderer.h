#pragma once

#include "engine/effects/Effect.h"
#include "engine/math/Geometry.h"

namespace Engine {

/// One picture in the world: a built-in shape (a nozzle's glow, a tracer, a plume) or a texture (a flying coin).
class SpriteRenderer : public Effect {
public:
    void Draw(EffectBatch& batch) const override;
    const Engine::Texture* OwnTexture() const override { return Texture.get(); }

    /// With a texture, its shape is not used and it always covers what is behind it.
    EffectPaint Paint;
    std::shared_ptr<const Engine::Texture> Texture;
    /// The part of the texture to show, from its top left corner to its bottom right.
    Rect Uv{{0, 0}, {1, 1}};
    Color Tint;
    /// Width and height in its object's units; with `Facing::Along`, width and length.
    Vector2 Size{1, 1};
    /// From the object to the middle of the picture, in its object's units.
    Vector3 Offset;
    Engine::Facing Facing = Facing::Camera;
    /// Far away it is drawn no narrower than this many pixels of a picture 720 high, unless its width is 0.
    float MinPixels = 0;
};

} // namespace Engine
