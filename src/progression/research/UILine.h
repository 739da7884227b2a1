#pragma once

#include "engine/ui/Graphic.h"
#include "progression/research/ResearchTreeObject.h"

namespace Quorvex {

/// A straight line between two objects of the research tree.
class UILine : public ResearchTreeObject {
public:
    static UILine& Build(Engine::Object& object);

    void SetWorldPoints(Vector3 start, Vector3 end);
    /// Takes anchored positions.
    void SetScreenPoints(Vector2 start, Vector2 end);
    /// Lays the line from `point1` to `point2`.
    void ConfigLine();

    void StateUnlocked() override { _Image->Color = _UnlockedColor; }
    void StateBuy() override { _Image->Color = _LockedColor; }
    void StateLocked() override { _Image->Color = _LockedColor; }

    float Thickness = 0.0f;
    Engine::Ref<Engine::RectTransform> point1;
    Engine::Ref<Engine::RectTransform> point2;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Graphic> _Image;
    Engine::Color _UnlockedColor;
    Engine::Color _LockedColor;
};

} // namespace Quorvex
