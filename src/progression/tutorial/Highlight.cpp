/*
 * Shows or hides a control's badge by listening to `HighlightsManager`, whose events carry the id
 * of the badge concerned, so each handler compares it with its own.
 */
#include "progression/tutorial/Highlight.h"

#include "core/ui/Kit.h"
#include "progression/tutorial/HighlightsManager.h"

namespace Quorvex {

Highlight& Highlight::Build(Engine::Object& control, std::string id) {
    const Engine::BuildScope scope;
    auto& badge = control.Add<Highlight>();
    badge.ID = std::move(id);
    badge._highlight = Kit::Badge(control);
    return badge;
}

void Highlight::OnStart() {
    HighlightsManager::Instance->OnActivateHighlight.Add(this, &Highlight::OnActivateHighlight);
    HighlightsManager::Instance->OnDeactivateHighlight.Add(this, &Highlight::OnDeactivateHighlight);
    // The events tell only of later changes, so an id that was turned on earlier, or read from the
    // preferences, needs this lookup to show.
    Refresh();
}

void Highlight::Refresh() {
    _highlight->SetActive(HighlightsManager::Instance->Subscribed(ID));
}

void Highlight::OnActivateHighlight(const std::string& id) {
    if (id == ID) {
        Activate();
    }
}

void Highlight::OnDeactivateHighlight(const std::string& id) {
    if (id == ID) {
        Deactivate();
    }
}

} // namespace Quorvex
