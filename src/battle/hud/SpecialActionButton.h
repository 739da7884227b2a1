#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

class ShipComponent;

/// Uses a component's special action. It names the component and its kind of slot, says what a tap does, and shows
/// the cooldown.
class SpecialActionButton : public Engine::Component {
public:
    static SpecialActionButton& Build(Engine::Object& object);

    void SetData(ShipComponent& component);

private:
    void OnFrame() override;
    void OnClick();
    void SetColor();
    void ShowCooldown();
    void ShowAction();

    Engine::Ref<ShipComponent> _component;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Ref<Engine::Text> _TypeText;
    Engine::Ref<Engine::Text> _NameText;
    Engine::Ref<Engine::Text> _ActionText;
    Engine::Ref<Engine::Shape> _RegularGlow;
    Engine::Ref<Engine::Shape> _FillImage;
};

} // namespace Quorvex
