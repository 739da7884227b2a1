/*
 * Shows and hides a scene's hints as their tasks open and complete. When the scene starts, and
 * again when a task is started, `TryActivate` asks `TutorialTaskManager` whether the hint may
 * show. A blocking hint also takes the manager's single blocking slot, which holds other blocking
 * hints back until its task is completed.
 */
#include "progression/tutorial/TutorialFleetScene.h"

#include "base/QuietError.h"

namespace Quorvex {
namespace {

/// False when the entry's task cannot be activated.
bool TryActivate(const TutorialSceneData& entry) {
    TutorialTaskManager& tutorial = *TutorialTaskManager::Instance;
    const TutorialTaskData* task = tutorial.CanActivate(entry.ID);
    if (task == nullptr) {
        return false;
    }
    // The slot is taken even when the entry has no object, but `CanActivate` counts it as busy
    // only if there is one.
    if (task->IsBlocking) {
        tutorial.BlockingTutorialCurrentActive = entry;
    }
    if (entry.ToActivate) {
        entry.ToActivate->SetActive(true);
    }
    return true;
}

} // namespace

void TutorialFleetScene::OnStart() {
    TutorialTaskManager::Instance->OnStartTask.Add(this, &TutorialFleetScene::OnStartTask);
    TutorialTaskManager::Instance->OnTaskComplete.Add(this, &TutorialFleetScene::OnTaskComplete);
    for (const TutorialSceneData& entry : TutorialSceneDatas) {
        const bool activated = TryActivate(entry);
        if (entry.ID == "BuyShip") {
            Base::Log::QuietError(fmt::format("Can Activate BuyShip {}", activated ? "TutorialTaskData" : ""));
        }
    }
}

void TutorialFleetScene::OnStartTask(const TutorialTaskData& task) {
    if (const TutorialSceneData* entry = FindEntry(task.ID)) {
        TryActivate(*entry);
    }
}

void TutorialFleetScene::OnTaskComplete(const TutorialTaskData& task) {
    const TutorialSceneData* entry = FindEntry(task.ID);
    if (entry == nullptr) {
        return;
    }
    if (entry->ToActivate) {
        entry->ToActivate->SetActive(false);
    }
    // Only the entry in the slot frees it: completing any other task leaves the slot alone, and an
    // empty slot equals no entry.
    if (auto& current = TutorialTaskManager::Instance->BlockingTutorialCurrentActive; current == *entry) {
        current.reset();
    }
}

const TutorialSceneData* TutorialFleetScene::FindEntry(const std::string& id) const {
    const auto entry = std::ranges::find(TutorialSceneDatas, id, &TutorialSceneData::ID);
    return entry == TutorialSceneDatas.end() ? nullptr : &*entry;
}

} // namespace Quorvex
