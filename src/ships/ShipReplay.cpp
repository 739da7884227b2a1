/*
 * Records a ship's health and defences during a battle and plays them back. While recording,
 * RecordHealth adds samples to the ship's track; in a replay Coroutine_ReplayHealth steps through
 * the track and ApplySample writes each sample into the ship. Both go by the recorder's GameTime,
 * and the track belongs to the ship's PlayerShipID.
 */
#include "ships/Ship.h"

#include "core/framework/PersonalUtility.h"
#include "ships/ShipAgent.h"
#include "ships/replay/BattleReplayRecorder.h"
#include "ships/shields/ShieldCompnent.h"

namespace Quorvex {

void Ship::SetupRecording() {
    _healthData = AddTrack(BattleReplayRecorder::Current().hd, ShipData->PlayerShipID);
    BattleReplayState = Quorvex::BattleReplayState::Record;
    ShipAgent->SetupRecording();
    for (ShipComponent* component : Components()) {
        component->SetupRecording();
    }
}

void Ship::SetupReplay() {
    _healthData = FindTrack(BattleReplayRecorder::Current().hd, ShipData->PlayerShipID);
    // Makes TakeDamage leave health and pools alone, so that hits in the replay do not count on
    // top of the samples.
    _invincible = true;
    if (_healthData) {
        StartRoutine(Coroutine_ReplayHealth());
    }
    BattleReplayState = Quorvex::BattleReplayState::Replay;
    ShipAgent->SetupReplay();
    for (ShipComponent* component : Components()) {
        component->SetupReplay();
    }
}

void Ship::Surrender() {
    if (BattleReplayState == Quorvex::BattleReplayState::Record && !_destroyedFlag) {
        // Zero health lets the sample through even within a second of the last one, so the track
        // holds the ship's end.
        Health = 0;
        RecordHealth();
    }
    DestroyShip();
}

void Ship::RecordHealth() {
    constexpr float SecondsBetweenSamples = 1;
    const float now = BattleReplayRecorder::Current().GameTime;
    if (BattleReplayState != Quorvex::BattleReplayState::Record || (now < _nextHealthSample && Health > 0)) {
        return;
    }
    // Truncation alone would store a ship with half a point left as destroyed.
    const int health = Health > 0 ? std::max(static_cast<int>(Health), 1) : static_cast<int>(Health);
    _healthData->c.push_back({.t = now,
                              .h = health,
                              .s = static_cast<int>(Shields),
                              .a = static_cast<int>(Armor),
                              .m = static_cast<int>(MissileDefenceAmmo)});
    // On the replay clock, which keeps time with the steps.
    _nextHealthSample = now + SecondsBetweenSamples;
}

Engine::Routine Ship::Coroutine_ReplayHealth() {
    float time = 0;
    for (std::size_t next = 0; next < _healthData->c.size();) {
        // At most one sample is applied in a step; if several are due, they follow in successive
        // steps.
        if (time > _healthData->c[next].t) {
            ApplySample(_healthData->c[next++]);
        }
        time = BattleReplayRecorder::Current().GameTime;
        co_await Engine::PhysicsStep();
    }
}

void Ship::ApplySample(const HealthChangeInstruction& sample) {
    Health = static_cast<float>(sample.h);
    Armor = static_cast<float>(sample.a);
    Shields = static_cast<float>(sample.s);
    MissileDefenceAmmo = static_cast<float>(sample.m);
    // Samples hold the amplified values: 90 armor at a factor of 1.5 gives 60 here. Without this,
    // the next ChangeDefences would start from outdated numbers.
    _armor = Armor / ArmorAmplify;
    _shields = Shields / ShieldAmplify;
    _missileDefence = MissileDefenceAmmo / MissileDefenceAmplify;

    if (ActiveShield && Shields <= 0) {
        ActiveShield->DestroyShield();
    }
    if (Health <= 0) {
        DestroyShip();
    }
    OnTakeDamageEvent.Raise(*this);
}

} // namespace Quorvex
