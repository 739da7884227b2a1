#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvex {

/// Switches the outlines of all ships on and off, and remembers the choice.
class OutlineToggleButton : public Engine::Component, public Engine::IPointerClickHandler {
public:
    OutlineToggleButton(Engine::Object& iconOff, Engine::Object& iconOn) : _IconOff(iconOff), _IconOn(iconOn) {}

    void OnPointerClick(const Engine::PointerEvent& event) override;

    /// Brings the ships and the icon in line with the stored choice.
    void ApplyPreference();

private:
    void OnStart() override { ApplyPreference(); }
    void Apply(bool outlines);

    Engine::Ref<Engine::Object> _IconOff;
    Engine::Ref<Engine::Object> _IconOn;
};

} // namespace Quorvex
