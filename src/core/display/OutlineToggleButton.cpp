/*
 * Applies the stored outline choice at the start and flips it on each click, telling listeners
 * through an event and showing one of two icons.
 */
#include "core/display/OutlineToggleButton.h"

#include "core/GameLinks.h"
#include "data/PrefsManager.h"

namespace Quorvex {

void OutlineToggleButton::ApplyPreference() {
    Apply(PrefsManager::GetOutlines());
}

void OutlineToggleButton::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    const bool outlines = !PrefsManager::GetOutlines();
    // Listeners are told before the choice is stored, so they should use the event's value.
    Apply(outlines);
    PrefsManager::SetOutlines(outlines);
}

void OutlineToggleButton::Apply(bool outlines) {
    GameLinks::Get().EnableOutlines.Raise(outlines);
    _IconOn->SetActive(outlines);
    _IconOff->SetActive(!outlines);
}

} // namespace Quorvex
