/*
 * Fills the panel from a list of ships: each pool and damage figure is the sum over the ships,
 * while evasion is their mean.
 */
#include "building/fleet/preview/StatsUI.h"

#include "base/NumberFormat.h"
#include "engine/ui/Text.h"
#include "ships/Ship.h"

namespace Quorvex {

void StatsUI::SetData(const std::vector<Engine::Ref<Ship>>& ships) {
    const auto sum = [&ships](auto figure) {
        float total = 0.0f;
        for (const auto& ship : ships) {
            total += std::invoke(figure, *ship);
        }
        return total;
    };
    _HealthValue->SetText(Base::FormatN0(sum(&Ship::Health)));
    _ArmorValue->SetText(Base::FormatN0(sum(&Ship::Armor)));
    _ShieldsValue->SetText(Base::FormatN0(sum(&Ship::Shields)));
    _AntiMissileValue->SetText(Base::FormatN0(sum(&Ship::MissileDefenceAmmo)));
    _BallisticValue->SetText(Base::FormatN0(sum(&Ship::BallisticDamage)));
    _EnergyValue->SetText(Base::FormatN0(sum(&Ship::EnergyDamage)));
    _MissileValue->SetText(Base::FormatN0(sum(&Ship::MissileDamage)));

    // Chances are averaged, not added: ships at 0.1 and 0.3 give 0.2, shown as 20 percent. With no
    // ships the division would be zero by zero.
    const float evasion = ships.empty() ? 0.0f : sum(&Ship::EvasionChance) / static_cast<float>(ships.size());
    _EvasionValue->SetText(Base::FormatN2(evasion * 100.0f) + "%");
}

} // namespace Quorvex
