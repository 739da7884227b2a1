#pragma once

#include "core/ui/widgets/KnobSwitch.h"

namespace Engine {
class Graphic;
}

namespace Quorvex {

/// A switch between two views, each with an icon. An instant activation, which is what it does when it starts, raises
/// an event of its own.
class ViewSwich : public KnobSwitch {
public:
    struct Option {
        std::string_view Key;
        std::string_view Icon;
    };

    /// 320 x 72 until it is placed.
    static ViewSwich& Build(Engine::Object& parent, std::string name, Option first, Option second);

    void ActivateFirstOption() { Activate(true, false); }
    void ActivateSecondOption() { Activate(false, false); }
    void ActivateFirstOptionInstant() { Activate(true, true); }
    void ActivateSecondOptionInstant() { Activate(false, true); }
    void DeactivateFirstOption() { Tint(true, _InactiveColor); }
    void DeactivateSecondOption() { Tint(false, _InactiveColor); }

    Engine::Event<> OnFirstOptionInstant;
    Engine::Event<> OnSecondOptionInstant;

private:
    void OnStart() override { Activate(_firstPointActive, true); }
    void Flip() { Activate(!_firstPointActive, false); }
    void Activate(bool first, bool instant);
    void Tint(bool first, Engine::Color color);

    Engine::Ref<Engine::Graphic> _Option1Icon;
    Engine::Ref<Engine::Graphic> _Option2Icon;
};

} // namespace Quorvex
