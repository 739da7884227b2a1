#include "core/framework/PersonalUtility.h"

namespace Quorvex {

Engine::RoutineHandle PersonalUtility::Delay(std::function<void()> action, float time, Engine::Component& behaviour) {
    return behaviour.StartRoutine(DelayCoroutine(std::move(action), time));
}

Engine::RoutineHandle PersonalUtility::DelayByFrames(std::function<void()> action, int numberOfFrames,
                                                     Engine::Component& behaviour) {
    return behaviour.StartRoutine(DelayCoroutineByFrames(std::move(action), numberOfFrames));
}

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
    for (const Engine::Object* root : Engine::Scenes::Get().Persistent().Roots()) {
        FindComponentsInHierarchyTopDown_Helper(*root, singletons);
    }
    std::erase_if(singletons, [](const SingletonRoot* singleton) { return !singleton->GetObject().IsActive(); });
    return singletons;
}

Vector3 PersonalUtility::PredictiveGunnaryFunc(float bulletSpeed, float targetSpeed, Vector3 targetPosition,
                                               Vector3 targetDirection, Vector3 shootPosition) {
    constexpr float SlowestTarget = 0.1f;
    constexpr float Tolerance = 0.1f;
    constexpr int MostTries = 10000;
    if (bulletSpeed < targetSpeed || targetSpeed < SlowestTarget) {
        return targetPosition;
    }
    // Time is counted in frames.
    const float frame = Engine::Time::Delta();
    const float speedRatio = bulletSpeed / targetSpeed;
    float step = glm::distance(targetPosition, shootPosition) / (frame * bulletSpeed);
    float time = 0;
    for (int tries = 0; tries < MostTries && time < std::numeric_limits<float>::infinity(); ++tries) {
        const Vector3 point = targetPosition + targetDirection * targetSpeed * frame * time;
        const float needed = glm::distance(point, shootPosition);
        const float flown = speedRatio * glm::distance(point, targetPosition);
        if (std::abs(needed - flown) < Tolerance) {
            return point;
        }
        if (needed < flown) {
            time = time - step + step / 2;
            step /= 2;
        } else {
            time += step;
        }
    }
    return {};
}

} // namespace Quorvex
