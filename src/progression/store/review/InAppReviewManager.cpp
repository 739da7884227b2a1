/*
 * Starts the platform's review flow when the player's progress level equals the stored rating
 * level. With 10 stored, levels 9 and 11 do nothing. The flow has two steps that must follow each
 * other: a request that yields a ReviewInfo, and a launch that uses it.
 */
#include "progression/store/review/InAppReviewManager.h"

#include "data/PrefsManager.h"
#include "engine/routines/Task.h"
#include "platform/review/AppReview.h"
#include "progression/store/StoreSupport.h"

namespace Quorvex {
namespace {

Engine::PerRun<std::unique_ptr<Platform::ReviewManager>> _reviewManager;
/// Only between a request and the end of its launch.
Engine::PerRun<std::optional<Platform::ReviewInfo>> _playReviewInfo;

} // namespace

void InAppReviewManager::ShowInAppReview() {
    const int level = PrefsManager::GetRatingLevel();
    if (level == Customer::Player().ProgressLevel) {
        // Run on the persistent data object, so the flow is not tied to the screen that asked.
        PersistentData::Instance->StartRoutine(Coroutine_ShowInAppReview());
        // Stored as it is, so no later level asks again.
        PrefsManager::SetRatingLevel(level);
    }
}

Engine::Routine InAppReviewManager::Coroutine_ShowInAppReview() {
    std::unique_ptr<Platform::ReviewManager>& manager = *_reviewManager;
    // Created on first use and kept for later requests.
    if (!manager) {
        manager = Engine::Service<Platform::AppReview>().CreateManager();
    }
    const Engine::Completion<std::optional<Platform::ReviewInfo>> requested;
    manager->RequestReviewFlow(requested);
    *_playReviewInfo = co_await requested.GetTask();
    // Without a ReviewInfo there is nothing to launch, and the flow ends quietly.
    if (!*_playReviewInfo) {
        co_return;
    }
    const Engine::Completion<> launched;
    manager->LaunchReviewFlow(**_playReviewInfo, launched);
    co_await launched.GetTask();
    _playReviewInfo->reset();
}

} // namespace Quorvex
