#pragma once

#include "ships/components/ArmorHullComponent.h"

namespace Quorvex {

/// Armour that mends itself, until its nanites are used up.
class NaniteHullComponent : public ArmorHullComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    void Use() override;
    void Disable() override;

    /// The seconds that it takes to mend its `HealPerSecond`.
    float OverTime = 1;
    float TotalArmorHealed = 0;

private:
    Engine::Routine Coroutine_Repair();

    Engine::RoutineHandle _useCoroutine;
};

} // namespace Quorvex
