/*
 * Keeps a map of badge ids that is loaded from the preferences in `Initialize`, written back whole
 * by each `Activate` or `Deactivate`, and mirrored to the badges through two events.
 */
#include "progression/tutorial/HighlightsManager.h"

#include "base/JsonFields.h"
#include "base/Log.h"
#include "data/PrefsManager.h"

namespace Quorvex {

void HighlightsManager::Initialize() {
    PersistentSceneSingleton::Initialize();
    HighlightsDictionary.clear();
    const std::string stored = PrefsManager::GetHighlightsJson();
    if (stored.empty()) {
        return;
    }
    if (auto read = Base::FromJsonText<std::map<std::string, bool>>(stored)) {
        HighlightsDictionary = *std::move(read);
    } else {
        Base::Log::Warning("The stored badges cannot be read: {}", read.Message());
    }
}

void HighlightsManager::Activate(std::string id) {
    // The map changes before the event, so a listener that calls `Subscribed` finds the new entry.
    HighlightsDictionary.try_emplace(id, true);
    OnActivateHighlight.Raise(id);
    Save();
}

void HighlightsManager::Deactivate(std::string id) {
    HighlightsDictionary.erase(id);
    OnDeactivateHighlight.Raise(id);
    Save();
}

bool HighlightsManager::Subscribed(const std::string& id) const {
    // An id is off when it is absent, as after `Deactivate`, and also when the stored text has it
    // as false.
    const auto entry = HighlightsDictionary.find(id);
    return entry != HighlightsDictionary.end() && entry->second;
}

void HighlightsManager::Save() const {
    PrefsManager::SetHighlightsJson(Base::ToJsonText(HighlightsDictionary));
}

} // namespace Quorvex
