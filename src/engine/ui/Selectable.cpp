/*
 * Derives a control's state from pointer flags and interactable flags, and passes it on when it
 * changes. The handlers only set flags and call `ShowState`, which works out the state afresh,
 * stops if that is already shown, and otherwise tints the graphic before raising the event.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

bool Selectable::TakesInput() const {
    for (const Object* object = &GetObject(); object != nullptr; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return _interactable;
}

ControlState Selectable::State() const {
    if (!TakesInput()) {
        return ControlState::Disabled;
    }
    // Leaving while pressed shows Normal, but `_pressed` stays set, so re-entering before the
    // release shows Pressed again.
    if (!_hovered) {
        return ControlState::Normal;
    }
    return _pressed ? ControlState::Pressed : ControlState::Hovered;
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    _hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    _hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    _pressed = _hovered = true;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    _pressed = false;
    ShowState();
}

void Selectable::OnEnable() {
    _hovered = _pressed = false;
    // Forgets what was shown, so that `ShowState` tints and raises even if the state is the same
    // as before.
    _shownState.reset();
    ShowState();
}

void Selectable::OnDisable() {
    _hovered = _pressed = false;
}

void Selectable::OnParentChanged() {
    ShowState();
}

void Selectable::ShowState() {
    const ControlState state = State();
    // `IsLive` comes first: while it is false, nothing may be recorded as shown.
    if (!IsLive() || std::exchange(_shownState, state) == state) {
        return;
    }
    if (TargetGraphic) {
        const std::array tints{Color::White(), HoverTint, PressTint, DisabledTint};
        TargetGraphic->Tint = tints[static_cast<std::size_t>(state)];
    }
    OnStateChanged.Raise(state);
}

} // namespace Engine
