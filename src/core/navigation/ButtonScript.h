#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvex {

/// A behaviour that acts whenever its UI element is clicked.
class ButtonScript : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& /*event*/) override { OnClick(); }
    virtual void OnClick() = 0;
};

} // namespace Quorvex
