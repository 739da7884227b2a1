#pragma once

#include "core/ui/Theme.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Button;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

/// What the two-option switches share: a knob that slides behind the chosen one of two captions.
class KnobSwitch : public Engine::Component {
public:
    Engine::RectTransform& GetRect() const { return Engine::RectOf(*this); }

    Engine::Event<> OnFirstOption;
    Engine::Event<> OnSecondOption;

protected:
    /// Adds the frame, the knob and the two halves with their captions; gives the button that the frame is.
    Engine::Button& BuildParts(std::string_view firstKey, std::string_view secondKey);
    void Slide(bool toFirst, bool instant);

    /// Whole slides a second.
    float _AnimSpeed = 8.0f;
    Engine::Ref<Engine::Transform> _Point1;
    Engine::Ref<Engine::Transform> _Point2;
    Engine::Ref<Engine::Transform> _Handle;
    Engine::Color _ActiveColor = Theme::Ground;
    Engine::Color _InactiveColor = Theme::DimText;
    Engine::Ref<Engine::Text> _Option1Text;
    Engine::Ref<Engine::Text> _Option2Text;
    bool _firstPointActive = true;

private:
    void OnEnable() override { PlaceKnob(); }
    void PlaceKnob() { Slide(_firstPointActive, true); }
    Engine::Routine Coroutine_Slide(Engine::Ref<Engine::Transform> target);
};

} // namespace Quorvex
