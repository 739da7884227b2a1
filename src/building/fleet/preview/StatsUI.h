#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Text;
}

namespace Quorvex {

class Ship;

/// A panel of a fleet's summed defences and damage.
class StatsUI : public Engine::Component {
public:
    /// 400 x 496 until it is placed.
    static StatsUI& Build(Engine::Object& parent, std::string name, std::string_view titleKey, Engine::Color side);

    /// Two columns of four rows, with no panel or title; it needs about 640 x 192.
    static StatsUI& BuildTable(Engine::Object& parent, std::string name);

    Engine::RectTransform& GetRect() const { return Engine::RectOf(*this); }
    /// Takes `FleetPickUI::Ships`, once they have initialised.
    void SetData(const std::vector<Engine::Ref<Ship>>& ships);

private:
    void BuildPools(Engine::Object& list);
    void BuildDamage(Engine::Object& list);

    Engine::Ref<Engine::Text> _HealthValue;
    Engine::Ref<Engine::Text> _ArmorValue;
    Engine::Ref<Engine::Text> _ShieldsValue;
    Engine::Ref<Engine::Text> _AntiMissileValue;
    Engine::Ref<Engine::Text> _EvasionValue;
    Engine::Ref<Engine::Text> _BallisticValue;
    Engine::Ref<Engine::Text> _EnergyValue;
    Engine::Ref<Engine::Text> _MissileValue;
};

} // namespace Quorvex
