#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

/// A knob that is dragged along a track.
class MySlider : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IDragHandler {
public:
    /// 400 long and 72 across until it is placed.
    static MySlider& Build(Engine::Object& parent, std::string name, bool vertical = false);

    Engine::RectTransform& GetRect() const { return Engine::RectOf(*this); }
    /// Clamps the value and shows it, without raising `OnValueChangeFinish`.
    void SetValue(float value);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    /// Keeps a list around it from taking the drag.
    void OnDrag(const Engine::PointerEvent& /*event*/) override {}

    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    float Value = 0.0f;
    Engine::Ref<Engine::Transform> StartPoint;
    Engine::Ref<Engine::Transform> EndPoint;
    Engine::Ref<Engine::Transform> Handle;
    /// A drag has ended.
    Engine::Event<> OnValueChangeFinish;

private:
    void OnStart() override { ShowValue(); }
    void ShowValue() { SetValue(Value); }
    Engine::Routine Coroutine_Drag();

    Engine::Ref<Engine::Graphic> _Foreground;
    bool _IsVertical = false;
};

} // namespace Quorvex
