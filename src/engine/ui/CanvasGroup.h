#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades or switches off its object and everything under it. Nested groups multiply.
class CanvasGroup final : public Component {
public:
    bool IsInteractable() const { return _interactable; }
    /// Off, the controls under it are disabled, though they still stop the pointer.
    void SetInteractable(bool interactable);

    /// What is faded out still catches the pointer, unless `BlocksRaycasts` is off.
    float Alpha = 1.0f;
    bool BlocksRaycasts = true;

private:
    bool _interactable = true;
};

} // namespace Engine
