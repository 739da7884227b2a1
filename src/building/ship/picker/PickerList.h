#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class CanvasGroup;
class ScrollRect;
} // namespace Engine

namespace Quorvex {

/// What the picker's two lists share: a sideways scroll view that slides in and out of the same place.
class PickerList {
public:
    virtual ~PickerList() = default;

    void Close();
    void AnimationEvent_Deactivate();
    void AnimationEvent_DeactivateAnimator();

protected:
    /// Builds the list, closed, on the object of the component that this is a part of.
    void BuildList(Engine::Object& object);
    void Show();
    /// Destroys every entry but the first child, which belongs to the layout.
    void ClearEntries();
    void ScrollToStart();

    Engine::Ref<Engine::Animator> _Anim;
    Engine::Ref<Engine::Object> _Contents;
    Engine::Ref<Engine::ScrollRect> _ScrollRect;
    Engine::Ref<Engine::CanvasGroup> _CanvasGroup;
};

} // namespace Quorvex
