#pragma once

#include "core/ui/Theme.h"
#include "core/ui/ThemedButton.h"
#include "engine/ui/Shape.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

/// A card that either offers something for free or counts down to the next offer.
class TimedOfferButton : public Engine::Component {
public:
    void EnableItem();
    void DisableItem();
    virtual void UpdateTimer() = 0;

protected:
    void SetAvailable(bool available) { available ? EnableItem() : DisableItem(); }

    Engine::Ref<ThemedButton> _Background;
    ButtonStyle _EnabledBackground = ButtonStyle::Secondary;
    ButtonStyle _DisabledBackground = ButtonStyle::Card;
    Engine::Ref<Engine::Object> _InfoTextObject;
    Engine::Ref<Engine::Object> _TimerObject;
    Engine::Ref<Engine::Text> _TimerText;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Color _EnabledColor = Engine::Color::White();
    Engine::Color _DisabledColor = Theme::DimText.WithAlpha(0.6f);
};

} // namespace Quorvex
