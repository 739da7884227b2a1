#pragma once

#include "engine/ui/Selectable.h"
#include "online/backend/PlayfabManagerOffline.h"

namespace Quorvex {

/// Disables the controls that only the backend can answer, for a new player who has no account yet, and says why.
class NeedsAccount : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Selectable>> Controls;
    Engine::Ref<Engine::Object> Note;

private:
    void OnEnable() override {
        const bool offline = PlayfabManagerOffline::IsServing();
        for (const Engine::Ref<Engine::Selectable>& control : Controls) {
            control->SetInteractable(!offline);
        }
        Note->SetActive(offline);
    }
};

} // namespace Quorvex
