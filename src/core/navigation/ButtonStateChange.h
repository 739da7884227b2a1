#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Quorvex {

/// Gives a button two faces: one for when it can be pressed, one for when it cannot.
class ButtonStateChange : public Engine::Component {
public:
    /// Without a `button` it takes the one on its own object.
    ButtonStateChange(Engine::Object& active, Engine::Object& inactive, Engine::Button* button = nullptr);

    void SetInteractable(bool state);

private:
    void OnEnable() override { Configure(); }
    Engine::Button& GetButton();
    void Configure();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Object> _Active;
    Engine::Ref<Engine::Object> _Inactive;
};

} // namespace Quorvex
