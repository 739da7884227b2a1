/*
 * Holds the one replay record that recording and playback share, and runs its clock. `Current`
 * creates the record on first request, and `StartTime` hands the clock routine to the battle's
 * controller, so nothing starts without a battle.
 */
#include "ships/replay/BattleReplayRecorder.h"

#include "data/PersistentData.h"
#include "ships/Battlefield.h"

namespace Quorvex {

BattleReplayRecorder& BattleReplayRecorder::Current() {
    auto& record = PersistentData::Instance->BattleReplayRecorder;
    if (!record) {
        record = std::make_shared<BattleReplayRecorder>();
    }
    return *record;
}

void BattleReplayRecorder::StartTime() {
    if (auto* controller = dynamic_cast<Engine::Component*>(Battlefield::Current())) {
        controller->StartRoutine(Coroutine_Time());
    }
}

// Sums physics steps rather than frame times: 50 steps of 0.02 s make 1 s on the clock.
Engine::Routine BattleReplayRecorder::Coroutine_Time() {
    while (!Battlefield::HasEnded()) {
        co_await Engine::PhysicsStep();
        GameTime += Engine::Time::PhysicsDelta;
    }
}

void BattleReplayRecorder::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, PlayerData, EnemyData, md, td, hd, fd);
}

} // namespace Quorvex
