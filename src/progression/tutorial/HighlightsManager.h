#pragma once

#include "core/framework/PersistentSceneSingleton.h"

#include <map>
#include <string>

namespace Quorvex {

/// The badge ids that are not a component's or a category's name.
struct HighlightsIDs {
    static constexpr const char* ResearchTab = "ResearchTab";
    static constexpr const char* CommandPoints = "CommandPoints";
};

/// Knows which new-item badges are on, keeps that in the preferences, and tells the badges on screen.
class HighlightsManager : public PersistentSceneSingleton<HighlightsManager> {
public:
    void Initialize() override;

    // Both raise their event and save, even when nothing changes.
    void Activate(std::string id);
    void Deactivate(std::string id);
    /// Whether the badge is on.
    bool Subscribed(const std::string& id) const;

    std::map<std::string, bool> HighlightsDictionary;
    Engine::Event<const std::string&> OnActivateHighlight;
    Engine::Event<const std::string&> OnDeactivateHighlight;

private:
    void Save() const;
};

} // namespace Quorvex
