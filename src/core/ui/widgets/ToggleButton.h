#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvex {

/// Base of a group of toggles of which a tap leaves one active.
class ToggleButton : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;

    /// The group.
    std::string ID;
    bool activeOnStart = false;

protected:
    void OnStart() override;
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
};

} // namespace Quorvex
