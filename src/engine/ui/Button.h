#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

/// Raises `OnClick` when it is tapped. A disabled button swallows the tap.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// As a tap does: nothing happens unless it is live and takes input.
    void Click();
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

    Event<> OnClick;
};

} // namespace Engine
