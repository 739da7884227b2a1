#pragma once

#include "engine/ui/ScrollRect.h"

namespace Quorvex {

/// Tells the editor whether the pointer is in the list of cards. Inside, a drag scrolls the list; once it leaves, it
/// carries a card instead.
class EditingScrollView : public Engine::Component,
                          public Engine::IPointerEnterHandler,
                          public Engine::IPointerExitHandler,
                          public Engine::IDragHandler {
public:
    explicit EditingScrollView(Engine::ScrollRect& view) : _ScrollRect(view) {}

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    /// A drag that sets off towards the ship leaves the list where it is.
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& /*event*/) override {}

private:
    void OnFrame() override;
    void OnDisable() override;

    Engine::Ref<Engine::ScrollRect> _ScrollRect;
};

} // namespace Quorvex
