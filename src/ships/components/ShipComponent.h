#pragma once

#include "data/records/ShipComponentData.h"
#include "engine/scene/Component.h"
#include "ships/components/Fitting.h"
#include "ships/replay/Tracks.h"

namespace Quorvex {

class Field;
class Ship;

/// Anything that is mounted in a slot. Mounting adds its statistics to the ship's totals; the battle then switches it
/// on and off. A kind lists its template values in `Fields` and makes its parts in `BuildParts`; `ComponentTemplates`
/// copies it from the values read, so it must be copyable.
class ShipComponent : public Engine::Component {
public:
    /// The values of its entry in content/templates/components/. An override calls its base's first.
    virtual void Fields(Base::JsonFields& fields);
    /// Adds its meshes, effects and sounds, before any hook runs. Lengths are in modelled units: see
    /// `Field::ComponentScale`.
    virtual void BuildParts();

    /// It has been mounted, and `Data` and `ShipField` are set.
    virtual void AssignShip(Ship& ship);
    /// At the start of the fight, and again after each jump or disruption.
    virtual void Use() { Enabled = true; }
    /// The player has pressed its button.
    virtual void SpecialActionUse() {}
    virtual void Disable() { Enabled = false; }
    virtual void SetupRecording() { BattleReplayState = Quorvex::BattleReplayState::Record; }
    virtual void SetupReplay() { BattleReplayState = Quorvex::BattleReplayState::Replay; }

    bool IsInitialized() const { return _initialized; }
    int Tier() const { return Data->Tier; }
    /// Starts `Cooldown` counting down from this many seconds, or with 0 from a random time within its range. The count
    /// goes on whatever becomes of its routines and its object's active flag.
    void StartCooldownCounter(float customCooldown);

    Engine::Ref<Field> ShipField;
    const ShipComponentData* Data = nullptr;
    /// It has a button in battle, which may work the ship's other components of its category, or of its name, too.
    bool SpecialAction = false;
    bool CombinedActionByCategory = false;
    bool CombinedActionByComponent = false;
    /// What is left of the present cooldown, in seconds.
    float Cooldown() const;
    /// Changes what is left; 0 ends the count at the next frame.
    void SetCooldown(float seconds);

    /// The length of the present cooldown, in seconds.
    float StartCooldown = 0;
    /// Between `Use` and `Disable`.
    bool Enabled = false;
    Quorvex::BattleReplayState BattleReplayState = Quorvex::BattleReplayState::None;

protected:
    /// For `Fields`: refuses a value that has been read unless it is above 0.
    static void RequirePositive(const Base::JsonFields& fields, std::string_view name, float value);
    /// The id of its track in a replay. The ship must be listed in the battle.
    int TrackID() const;

    Engine::Ref<Ship> _ownerShip;
    float _CooldownMin = 0;
    float _CooldownMax = 0;
    /// A kind that has more to load clears this in `AssignShip`, and its slot waits until it is set.
    bool _initialized = true;

private:
    class CooldownClock;

    Fitting _Fitting;
    /// Its place in the clock's list while a count runs.
    std::optional<std::size_t> _countPlace;
    /// While no count runs.
    float _cooldown = 0;
};

} // namespace Quorvex
