/*
 * Implements delayed calls, the collection of active singletons and the aiming rule. Delays run as
 * routines on the component that is passed in, which ties them to its life. Aiming settles the
 * simple cases here and leaves the rest to SearchLead.
 */
#include "core/framework/PersonalUtility.h"

#include "core/framework/LeadSearch.h"
namespace Quorvex {

Engine::RoutineHandle PersonalUtility::Delay(std::function<void()> action, float time, Engine::Component& behaviour) {
    return behaviour.StartRoutine(DelayCoroutine(std::move(action), time));
}

Engine::RoutineHandle PersonalUtility::DelayByFrames(std::function<void()> action, int numberOfFrames,
                                                     Engine::Component& behaviour) {
    return behaviour.StartRoutine(DelayCoroutineByFrames(std::move(action), numberOfFrames));
}

// The action is taken by value because the routine outlives the call that started it. An empty
// action is allowed and does nothing.
Engine::Routine PersonalUtility::DelayCoroutine(std::function<void()> action, float time) {
    co_await Engine::Seconds(time);
    if (action) {
        action();
    }
}

Engine::Routine PersonalUtility::DelayCoroutineByFrames(std::function<void()> action, int numberOfFrames) {
    co_await Engine::Frames(numberOfFrames);
    if (action) {
        action();
    }
}

std::vector<SingletonRoot*> PersonalUtility::FindActiveSingletons() {
    std::vector<SingletonRoot*> singletons = FindComponentsInScene<SingletonRoot>();
    // FindComponentsInScene leaves out the persistent area, where singletons move after binding,
    // so its roots are added to the same list.
    for (const Engine::Object* root : Engine::Scenes::Get().Persistent().Roots()) {
        FindComponentsInHierarchyTopDown_Helper(*root, singletons);
    }
    // The searches also return inactive objects, so these are dropped last.
    std::erase_if(singletons, [](const SingletonRoot* singleton) { return !singleton->GetObject().IsActive(); });
    return singletons;
}

Vector3 PersonalUtility::PredictiveGunnaryFunc(float bulletSpeed, float targetSpeed, Vector3 targetPosition,
                                               Vector3 targetDirection, Vector3 shootPosition) {
    constexpr float SlowestTarget = 0.1f;
    // This also keeps a target speed of zero from becoming a divisor in SearchLead. A target at
    // 0.05 is aimed at directly; equal speeds of 0.1 or more still go to the search.
    if (bulletSpeed < targetSpeed || targetSpeed < SlowestTarget) {
        return targetPosition;
    }
    return SearchLead(bulletSpeed, targetSpeed, targetPosition, targetDirection, shootPosition);
}

} // namespace Quorvex
