/*
 * Holds what all ship components share: their JSON fields, the power and mass they take from the
 * ship, and their cooldowns. A running cooldown lives in the CooldownClock, a component's own
 * _cooldown serves only while no count runs, and Cooldown and SetCooldown choose between the two.
 */
#include "ships/components/ShipComponent.h"

#include "engine/scene/World.h"
#include "ships/Battlefield.h"
#include "ships/Field.h"
#include "ships/Ship.h"

namespace Quorvex {

/// Counts down all running cooldowns in one pass a physics step, after the routines that start them. It holds what is
/// left of each, side by side, so that the pass need not visit the components.
class ShipComponent::CooldownClock {
public:
    CooldownClock() {
        Engine::World::Current().AddSystem(Engine::Phase::StepEnd, [this] { CountDown(); });
    }

    static CooldownClock& Get() {
        static Engine::PerRun<CooldownClock> clock;
        return *clock;
    }

    /// What is left of the component's count, if it runs.
    float* Left(const ShipComponent& component) {
        const std::optional<std::size_t> place = component._countPlace;
        // The entry must also point back to this component, as a place by itself may belong to
        // another's count. The pointer returned is valid only until _running changes.
        if (place && *place < _running.size() && _running[*place].Component.Get() == &component) {
            return &_running[*place].Left;
        }
        return nullptr;
    }

    void Start(ShipComponent& component, float seconds) {
        // A restart overwrites the running count, so a component never has two.
        if (float* left = Left(component)) {
            *left = seconds;
            return;
        }
        component._countPlace = _running.size();
        _running.push_back({component, seconds});
    }

private:
    struct Count {
        Engine::Ref<ShipComponent> Component;
        float Left = 0;
    };

    void CountDown() {
        const float delta = Engine::Time::Delta();
        for (std::size_t i = 0; i < _running.size();) {
            Count& count = _running[i];
            count.Left = std::max(count.Left - delta, 0.0f);
            if (count.Left > 0) {
                ++i;
                continue;
            }
            // A component destroyed in the meantime gives null; its count is simply dropped.
            if (ShipComponent* component = count.Component.Get()) {
                component->_countPlace.reset();
                component->_cooldown = 0;
            }
            // The last count fills the gap, and i stays put so that it is counted down too. If the
            // first of three ends, the third moves to place 0 and its _countPlace must follow, or
            // Left would no longer find it.
            count = _running.back();
            _running.pop_back();
            if (i < _running.size()) {
                if (ShipComponent* moved = _running[i].Component.Get()) {
                    moved->_countPlace = i;
                }
            }
        }
    }

    std::vector<Count> _running;
};

void ShipComponent::Fields(Base::JsonFields& fields) {
    fields.Ignore("Class");
    JSON_MEMBERS(fields, SpecialAction, CombinedActionByCategory, CombinedActionByComponent, _CooldownMin, _CooldownMax,
                 _Fitting);
}

void ShipComponent::RequirePositive(const Base::JsonFields& fields, std::string_view name, float value) {
    // Written as a negation so that NaN is refused too.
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
    // Usage is added, not set, so a second call for the same mounting would count it twice.
    ship.UsedPower += Data->GetStat(Stats::PowerUsage);
    ship.UsedMass += Data->GetStat(Stats::MassUsage);
}

void ShipComponent::StartCooldownCounter(float customCooldown) {
    // A custom value of 0 asks for a random length between the two limits.
    StartCooldown = customCooldown != 0 ? customCooldown : Engine::Random().Range(_CooldownMin, _CooldownMax);
    CooldownClock::Get().Start(*this, StartCooldown);
}

float ShipComponent::Cooldown() const {
    const float* left = CooldownClock::Get().Left(*this);
    return left != nullptr ? *left : _cooldown;
}

void ShipComponent::SetCooldown(float seconds) {
    if (float* left = CooldownClock::Get().Left(*this)) {
        *left = seconds;
    } else {
        // This stores the value without starting a count, so it stays until changed.
        _cooldown = seconds;
    }
}

int ShipComponent::TrackID() const {
    constexpr int IDsPerShip = 100;
    const Battlefield* battle = Battlefield::Current();
    // Field 7 on the ship at roster place 2 gives 207. Ids stay distinct between ships only while
    // field ids are below 100.
    return ShipField->ID + IDsPerShip * (battle != nullptr ? battle->AllShips.IndexOf(*_ownerShip) : 0);
}

} // namespace Quorvex
