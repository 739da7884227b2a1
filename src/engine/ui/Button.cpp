/*
 * Raises `OnClick` only while the button is live and takes input.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
    if (IsLive() && TakesInput()) {
        OnClick.Raise();
    }
}

} // namespace Engine
