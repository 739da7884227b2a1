#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Quorvex {

/// A marker on a control, shown while `HighlightsManager` has its id on.
class Highlight : public Engine::Component {
public:
    /// Puts one on the top right corner of a control.
    static Highlight& Build(Engine::Object& control, std::string id = {});

    void Activate() { _highlight->SetActive(true); }
    void Deactivate() { _highlight->SetActive(false); }
    /// Shows or hides it as the manager has `ID`; call it after changing that.
    void Refresh();

    std::string ID;

private:
    void OnStart() override;
    void OnActivateHighlight(const std::string& id);
    void OnDeactivateHighlight(const std::string& id);

    Engine::Ref<Engine::Object> _highlight;
};

} // namespace Quorvex
