#pragma once

#include "engine/effects/SpriteRenderer.h"

namespace Quorvex::Authoring {

/// A line that is one sprite, a unit long, stretched along its object's forward axis.
class CustomLine : public Engine::Component {
public:
    static CustomLine& Build(Engine::Object& object, float width);

    void SetPoints(Engine::Vector3 start, Engine::Vector3 end);
    void SetColor(Engine::Color color) { _Sprite->Tint = color; }

private:
    Engine::Ref<Engine::SpriteRenderer> _Sprite;
};

} // namespace Quorvex::Authoring
