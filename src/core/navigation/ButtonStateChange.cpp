/*
 * Shows one of two objects depending on whether a button can be used. `Configure` reads the state
 * back from the button, so the two objects follow what the button reports.
 */
#include "core/navigation/ButtonStateChange.h"

#include "engine/ui/Button.h"

namespace Quorvex {

ButtonStateChange::ButtonStateChange(Engine::Object& active, Engine::Object& inactive, Engine::Button* button)
    : _button(button), _Active(active), _Inactive(inactive) {}

void ButtonStateChange::SetInteractable(bool state) {
    GetButton().SetInteractable(state);
    Configure();
}

Engine::Button& ButtonStateChange::GetButton() {
    // Without a button from the constructor, the one on the same object is looked up at first use
    // and kept. There must be one, as the result is dereferenced.
    if (!_button) {
        _button = GetObject().Get<Engine::Button>();
    }
    return *_button;
}

void ButtonStateChange::Configure() {
    const bool interactable = GetButton().IsInteractable();
    _Active->SetActive(interactable);
    _Inactive->SetActive(!interactable);
}

} // namespace Quorvex
