/*
 * Finds the meeting point of bullet and target by trial, comparing at each time the distance the
 * bullet needs with the distance it has flown. It strides forward until the bullet would have
 * overshot, then closes in with ever smaller steps.
 */
#include "core/framework/LeadSearch.h"

#include "engine/scene/Time.h"

#include <limits>

namespace Quorvex {

using Base::Vector3;

// Both speeds must be above zero and targetDirection of length 1, or the flown distance comes out
// wrong.
Vector3 SearchLead(float bulletSpeed, float targetSpeed, Vector3 targetPosition, Vector3 targetDirection,
                   Vector3 shootPosition) {
    constexpr float Tolerance = 0.1f;
    constexpr int MostTries = 10000;
    // Time is counted in frames.
    const float frame = Engine::Time::Delta();
    const float speedRatio = bulletSpeed / targetSpeed;
    float step = glm::distance(targetPosition, shootPosition) / (frame * bulletSpeed);
    float time = 0;
    // With a frame time of zero the step is infinite, and this condition ends the search after one
    // try.
    for (int tries = 0; tries < MostTries && time < std::numeric_limits<float>::infinity(); ++tries) {
        const Vector3 point = targetPosition + targetDirection * targetSpeed * frame * time;
        const float needed = glm::distance(point, shootPosition);
        const float flown = speedRatio * glm::distance(point, targetPosition);
        if (std::abs(needed - flown) < Tolerance) {
            return point;
        }
        if (needed < flown) {
            // Takes back the last step and goes half of it. For a bullet of 20 and a target of 10
            // that crosses 10 units away, the target's path is tried at 0, 5, 10, 7.5 and 6.25
            // units, nearing 5.77.
            time = time - step + step / 2;
            step /= 2;
        } else {
            time += step;
        }
    }
    return {};
}

} // namespace Quorvex
