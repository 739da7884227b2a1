#pragma once

#include "engine/ui/ScrollRect.h"

namespace Quorvex {

/// A scroll view that hands a drag across its own axis to the one around it, so that a carousel can lie in a list.
class CombinationScrollRect : public Engine::ScrollRect {
public:
    /// Decides by the drag's direction whether this view takes it.
    void SetScrollEnable(const Engine::PointerEvent& event);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnScroll(const Engine::PointerEvent& event) override;

private:
    void OnCreate() override;

    bool _scrollEnabled = true;
    Engine::Ref<CombinationScrollRect> _oppositeScrollRect;
};

/// Keeps a press from reaching the handlers above it, and does nothing else.
class ScrollViewLimitScrollDirection : public Engine::Component, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& /*event*/) override {}
};

} // namespace Quorvex
