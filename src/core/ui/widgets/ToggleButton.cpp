/*
 * Keeps one list of active toggles for all groups; a tap switches off the listed toggle with the
 * same ID, then lists and switches on the tapped one, even if both are the same.
 */
#include "core/ui/widgets/ToggleButton.h"

#include "engine/scene/PerRun.h"

namespace Quorvex {
namespace {

Engine::PerRun<std::vector<Engine::Ref<ToggleButton>>> currentActives;

} // namespace

void ToggleButton::OnStart() {
    // Drops empty references and any entry of this toggle, so that it isn't listed twice.
    std::erase_if(*currentActives, [this](const auto& toggle) { return !toggle || toggle == this; });
    if (activeOnStart) {
        OnActivate();
        currentActives->emplace_back(this);
    } else {
        OnDeactivate();
    }
}

void ToggleButton::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    const auto active =
        std::ranges::find_if(*currentActives, [this](const auto& each) { return each && each->ID == ID; });
    if (active != currentActives->end()) {
        // Taken before the erase, which invalidates the iterator.
        ToggleButton& previous = **active;
        currentActives->erase(active);
        previous.OnDeactivate();
    }
    currentActives->emplace_back(this);
    OnActivate();
}

} // namespace Quorvex
