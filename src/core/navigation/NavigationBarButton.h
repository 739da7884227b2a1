#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Font.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quorvex {

/// The look of one tab of the navigation bar: lit when the scene it stands for is the active one.
class NavigationBarButton : public Engine::Component {
public:
    void Activate() { Show(true); }
    void Deactivate() { Show(false); }

    // Set by whoever builds the tab, before it is created.
    std::string SceneToLoad;
    Engine::Ref<Engine::Text> _TextObj;
    Engine::Font _TextActivatedMat = Engine::Font::Title;
    Engine::Font _TextDeactivatedMat = Engine::Font::Title;
    Engine::Color _TextActiveColor;
    Engine::Color _TextDeactivatedColor;
    std::vector<Engine::Ref<Engine::Object>> _OnActivatedObjects;
    std::vector<Engine::Ref<Engine::Object>> _OnDeactivatedObjects;

private:
    void OnCreate() override;
    void Show(bool activated);
};

} // namespace Quorvex
