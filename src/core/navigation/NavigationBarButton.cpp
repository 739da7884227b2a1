/*
 * Compares the tab's scene with the active one at creation and switches the objects, font and
 * colour to match; later switches go through Activate and Deactivate.
 */
#include "core/navigation/NavigationBarButton.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void NavigationBarButton::OnCreate() {
    Show(Engine::Scenes::Get().Active().Name() == SceneToLoad);
}

void NavigationBarButton::Show(bool activated) {
    for (const auto& object : _OnActivatedObjects) {
        object->SetActive(activated);
    }
    for (const auto& object : _OnDeactivatedObjects) {
        object->SetActive(!activated);
    }
    // Both fonts default to Title, so unless a builder sets them only the colour tells the states
    // apart.
    _TextObj->SetFont(activated ? _TextActivatedMat : _TextDeactivatedMat);
    _TextObj->Color = activated ? _TextActiveColor : _TextDeactivatedColor;
}

} // namespace Quorvex
