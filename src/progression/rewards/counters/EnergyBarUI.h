#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class Text;
} // namespace Engine

namespace Quorvex {

/// The counter of battle energy, with the time to the next point. Short of a battle, a tap opens the energy store.
class EnergyBarUI : public Engine::Component {
public:
    /// Named "EnergyCounter", with a size of its own.
    static EnergyBarUI& Build(Engine::Object& parent);

    /// The first active one of the loaded scenes, or null.
    static EnergyBarUI* FindActive();
    static void UpdateAllBars();

    void UpdateEnergy();
    /// Where flying rewards land.
    Engine::Transform& Icon() const { return *_icon; }

private:
    void OnStart() override;
    void OnPointerClick();

    Engine::Ref<Engine::Graphic> _FillBar;
    Engine::Ref<Engine::Text> _EnergyText;
    Engine::Ref<Engine::Text> _TimerText;
    Engine::Ref<Engine::Transform> _icon;
};

} // namespace Quorvex
