/*
 * Ties controls to `TutorialTaskManager`: completion hides a lock, events or clicks complete
 * tasks, and a click can open the ship shop.
 */
#include "progression/tutorial/TutorialPieces.h"

#include "core/loading/SceneLoader.h"
#include "progression/tutorial/TutorialTaskManager.h"

namespace Quorvex {

void TutorialLock::OnStart() {
    TutorialTaskManager& tutorial = *TutorialTaskManager::Instance;
    tutorial.OnTaskComplete.Add(this, [this](const TutorialTaskData& task) {
        if (task.ID == TutorialTaskID) {
            GetObject().SetActive(false);
        }
    });
    // A task completed before this component subscribed raises no event for it, so its state is
    // checked as well.
    if (tutorial.IsComplete(TutorialTaskID)) {
        GetObject().SetActive(false);
    }
}

void TutorialCompleteEvent::Event_Complete() {
    if (CompleteInternal) {
        TutorialTaskManager::Instance->CompleteTasks_Internal(TutorialToComplete);
    } else {
        TutorialTaskManager::Instance->CompleteTasks(TutorialToComplete);
    }
}

void TutorailBuyNewShip::OnPointerClick(const Engine::PointerEvent&) {
    // Raised before the scene change, so that listeners can first store data such as the active
    // slot.
    OnClickEvent.Raise();
    SceneLoader::LoadScene(SceneNames::ShipShop);
}

} // namespace Quorvex
