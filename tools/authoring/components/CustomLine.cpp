/*
 * Makes a line out of a single sprite, whose width is fixed at building, and later only moves,
 * turns and stretches its object to span two points.
 */
#include "tools/authoring/components/CustomLine.h"

namespace Quorvex::Authoring {

CustomLine& CustomLine::Build(Engine::Object& object, float width) {
    auto& sprite = object.Add<Engine::SpriteRenderer>();
    sprite.Paint.Shape = Engine::EffectShape::Solid;
    sprite.Facing = Engine::Facing::Along;
    sprite.Size = {width, 1.0f};
    // Half a unit forward puts the sprite's near end on the object's origin, so stretching leaves
    // the start in place.
    sprite.Offset = Engine::Axis::Forward / 2.0f;
    auto& line = object.Add<CustomLine>();
    line._Sprite = sprite;
    return line;
}

void CustomLine::SetPoints(Engine::Vector3 start, Engine::Vector3 end) {
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(start);
    transform.LookAt(end);
    transform.SetLocalScale({Engine::Vector2(transform.LocalScale()), glm::distance(start, end)});
}

} // namespace Quorvex::Authoring
