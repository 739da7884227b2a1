#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvex {

/// Makes the button on its object click. Add it before the button, whose action may hide or destroy the object.
class ButtonClickSoundEffect : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

} // namespace Quorvex
