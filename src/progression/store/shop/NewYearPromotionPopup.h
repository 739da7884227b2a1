#pragma once

#include "core/framework/SceneSingleton.h"
#include "core/loading/SceneLoader.h"

namespace Quorvex {

/// A seasonal invitation to the shop. The home screen holds it, but nothing opens it.
class NewYearPromotionPopup : public SceneSingleton<NewYearPromotionPopup> {
public:
    /// Inactive, under a canvas.
    static NewYearPromotionPopup& Build(Engine::Object& canvas);

    void Open() { GetObject().SetActive(true); }
    void Close() { GetObject().SetActive(false); }
    void Button_Close() { Close(); }
    void Button_OpenShop() { SceneLoader::LoadScene(SceneNames::Shop); }
};

} // namespace Quorvex
