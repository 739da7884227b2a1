/*
 * Copies the waiting mode object into the scene when it is created, or does nothing if none was
 * launched.
 */
#include "battle/flow/BattleTemplateSceneManager.h"

#include "battle/flow/BattleSceneManager.h"
#include "data/PersistentData.h"

namespace Quorvex {

void BattleTemplateSceneManager::OnCreate() {
    if (const auto& mode = PersistentData::Instance->GameModeObject) {
        mode->GetObject().Copy();
    }
}

} // namespace Quorvex
