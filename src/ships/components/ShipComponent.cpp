#include "ships/components/ShipComponent.h"

#include "engine/scene/World.h"
#include "ships/Battlefield.h"
#include "ships/Field.h"
#include "ships/Ship.h"

namespace Quorvex {

/// Counts down all running cooldowns in one pass a frame, after the routines that start them.
class ShipComponent::CooldownClock {
public:
    CooldownClock() {
        Engine::World::Current().AddSystem(Engine::Phase::Animation, [this] { std::erase_if(_running, CountDown); });
    }

    static void Add(ShipComponent& component) {
        static Engine::PerRun<CooldownClock> clock;
        if (!std::exchange(component._counting, true)) {
            clock->_running.emplace_back(component);
        }
    }

private:
    /// True when the count is over.
    static bool CountDown(const Engine::Ref<ShipComponent>& entry) {
        ShipComponent* component = entry.Get();
        if (component == nullptr) {
            return true;
        }
        component->Cooldown = std::max(component->Cooldown - Engine::Time::Delta(), 0.0f);
        component->_counting = component->Cooldown > 0;
        return !component->_counting;
    }

    std::vector<Engine::Ref<ShipComponent>> _running;
};

void ShipComponent::Fields(Base::JsonFields& fields) {
    fields.Ignore("Class");
    JSON_MEMBERS(fields, SpecialAction, CombinedActionByCategory, CombinedActionByComponent, _CooldownMin, _CooldownMax,
                 _Fitting);
}

void ShipComponent::RequirePositive(const Base::JsonFields& fields, std::string_view name, float value) {
    if (fields.IsReading() && !(value > 0)) {
        Base::RefuseJson(fmt::format("{} must be above 0", name));
    }
}

void ShipComponent::BuildParts() {
    _Fitting.AddTo(GetObject());
}

void ShipComponent::AssignShip(Ship& ship) {
    _ownerShip = ship;
    StartCooldown = 1;
    ship.UsedPower += Data->GetStat(Stats::PowerUsage);
    ship.UsedMass += Data->GetStat(Stats::MassUsage);
}

void ShipComponent::StartCooldownCounter(float customCooldown) {
    StartCooldown = customCooldown != 0 ? customCooldown : Engine::Random().Range(_CooldownMin, _CooldownMax);
    Cooldown = StartCooldown;
    CooldownClock::Add(*this);
}

int ShipComponent::TrackID() const {
    constexpr int IDsPerShip = 100;
    const Battlefield* battle = Battlefield::Current();
    return ShipField->ID + IDsPerShip * (battle != nullptr ? battle->AllShips.IndexOf(*_ownerShip) : 0);
}

} // namespace Quorvex
