/*
 * Draws one quad at the object's place, sized by its scale, with either the texture or the painted
 * shape.
 */
#include "engine/effects/SpriteRenderer.h"

#include "engine/effects/EffectBatch.h"

namespace Engine {

void SpriteRenderer::Draw(EffectBatch& batch) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = glm::abs(transform.Scale());
    const bool lengthwise = Facing == Facing::Along || Facing == Facing::Up;
    const Vector3 centre = transform.TransformPoint(Offset);
    // A lengthwise picture lies along the forward axis, so its length follows the z scale.
    Vector2 size = Size * Vector2(scale.x, lengthwise ? scale.z : scale.y);
    if (size.x <= 0) {
        return;
    }
    // Both sides grow by the same factor, which keeps the proportions; the return above prevents
    // dividing by zero.
    size *= batch.AtLeast(size.x, MinPixels, centre) / size.x;
    const EffectBatch::Quad quad{.Centre = centre,
                                 .Size = size,
                                 .Facing = Facing,
                                 .Rotation = transform.Rotation(),
                                 .Direction = transform.Forward(),
                                 .Tint = Tint};
    if (Texture) {
        batch.AddQuad(quad, {.Additive = false}, Uv);
    } else {
        batch.AddQuad(quad, Paint);
    }
}

} // namespace Engine
