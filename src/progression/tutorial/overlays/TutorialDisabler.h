#pragma once

#include "engine/ui/Selectable.h"

namespace Quorvex {

/// Switches some controls off for a part of the tutorial.
class TutorialDisabler : public Engine::Component {
public:
    void Disable() { SetInteractable(false); }
    void Enable() { SetInteractable(true); }

    std::vector<Engine::Ref<Engine::Selectable>> Selectables;

private:
    void SetInteractable(bool interactable) {
        for (const Engine::Ref<Engine::Selectable>& control : Selectables) {
            control->SetInteractable(interactable);
        }
    }
};

} // namespace Quorvex
