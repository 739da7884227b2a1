#pragma once

#include "engine/ui/PointerHandlers.h"
#include "progression/store/adverts/AdManager.h"

namespace Quorvex {

/// Hides its object once adverts have been removed. No product removes them, so a click does nothing.
class RemoveAdsButton : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent&) override {}

private:
    void OnStart() override {
        if (AdManager::Instance->GetRemoveAdsPref()) {
            GetObject().SetActive(false);
        }
    }
};

} // namespace Quorvex
