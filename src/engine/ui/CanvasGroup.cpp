/*
 * Tells the selectable controls below to show their state again, but only when the flag really
 * changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Selectable.h"

namespace Engine {

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        for (Selectable* control : GetObject().GetAllInChildren<Selectable>()) {
            control->ShowState();
        }
    }
}

} // namespace Engine
