#include "ships/replay/BattleReplayRecorder.h"

#include "data/PersistentData.h"

namespace Quorvex {

BattleReplayRecorder& BattleReplayRecorder::Current() {
    auto& record = PersistentData::Instance->BattleReplayRecorder;
    if (!record) {
        record = std::make_shared<BattleReplayRecorder>();
    }
    return *record;
}

void BattleReplayRecorder::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, PlayerData, EnemyData, md, td, hd, fd);
}

} // namespace Quorvex
