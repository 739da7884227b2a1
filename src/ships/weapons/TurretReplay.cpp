/*
 * Notes when and at whom a turret fires, and in a replay fires it again by those notes.
 * SetupRecording and SetupReplay tie `_turretData` to the turret's track; RecordSalvo appends to
 * it, and Coroutine_Replay walks through it with `_nextInstruction`.
 */
#include "ships/Battlefield.h"
#include "ships/Ship.h"
#include "ships/replay/BattleReplayRecorder.h"
#include "ships/weapons/Turret.h"

namespace Quorvex {
namespace {

/// An instruction that leaves the choice of target to the turret.
constexpr int AnyTarget = -1;

} // namespace

void Turret::SetupRecording() {
    ShipComponent::SetupRecording();
    _turretData = AddTrack(BattleReplayRecorder::Current().td, TrackID());
}

void Turret::SetupReplay() {
    ShipComponent::SetupReplay();
    _turretData = FindTrack(BattleReplayRecorder::Current().td, TrackID());
    _nextInstruction = 0;
}

void Turret::RecordSalvo() {
    if (BattleReplayState == BattleReplayState::Record) {
        // Fighters have no number that a replay would know them by.
        const bool named = _targetShip && !_targetShip->IsFighter();
        _turretData->c.push_back({BattleReplayRecorder::Current().GameTime, named ? _targetShip->BattleID : AnyTarget});
    }
}

Engine::Routine Turret::Coroutine_Replay() {
    float replayTime = 0;
    // Without a track, or once it is used up, there is nothing to fire.
    while (_turretData && _nextInstruction < _turretData->c.size()) {
        const Battlefield* battle = Battlefield::Current();
        if (battle == nullptr || battle->IsGameOver) {
            co_return;
        }
        // The time is the one stored in the step before, and at most one instruction runs in each
        // step. Two with the same time therefore start in successive steps, the second cutting off
        // the first.
        if (const TurretInstruction& instruction = _turretData->c[_nextInstruction]; replayTime > instruction.t) {
            if (!TakeRecordedTarget(instruction.s)) {
                co_return;
            }
            RestartSalvo();
            ++_nextInstruction;
        }
        replayTime = BattleReplayRecorder::Current().GameTime;
        co_await Engine::PhysicsStep();
    }
}

bool Turret::TakeRecordedTarget(int battleID) {
    if (battleID < 0) {
        FindTarget();
        return true;
    }
    // Coroutine_Replay has checked in this same step that there is a battle.
    const ShipRoster::Entry* entry = Battlefield::Current()->AllShips.FindByBattleID(battleID);
    if (entry == nullptr || entry->IsDestroyed) {
        return false;
    }
    SetTarget(entry->Ship.Get());
    return true;
}

} // namespace Quorvex
