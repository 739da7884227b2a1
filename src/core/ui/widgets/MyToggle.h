#pragma once

#include "core/ui/widgets/KnobSwitch.h"

namespace Quorvex {

/// A switch between two options, such as on and off. It raises its option's event when it starts, and at every
/// activation, instant or not.
class MyToggle : public KnobSwitch {
public:
    /// 320 x 72 until it is placed.
    static MyToggle& Build(Engine::Object& parent, std::string name, std::string_view firstKey = "On",
                           std::string_view secondKey = "Off");

    void ActivateFirstOption(bool instant);
    void ActivateSecondOption(bool instant);
    void DeactivateFirstOption();
    void DeactivateSecondOption();

private:
    void OnStart() override { _firstPointActive ? ActivateFirstOption(true) : ActivateSecondOption(true); }
    void Flip() { _firstPointActive ? ActivateSecondOption(false) : ActivateFirstOption(false); }

    Engine::Ref<Engine::Shape> _HandleImage;
    Engine::Color _FirstOptionHandleColor = Theme::Cyan;
    Engine::Color _SecondOptionHandleColor = Theme::DimText;
    Engine::Ref<Engine::Object> _CheckMark;
};

} // namespace Quorvex
