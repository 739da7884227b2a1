#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Authoring {

/// Tries the lead search: Space fires the bullet at where the target will be if it keeps flying forward.
class PredictiveGunnary : public Engine::Component {
public:
    /// Zero for a bullet that is slower than its target, and when the search fails.
    static Engine::Vector3 PredictiveGunnaryFunc(float bulletSpeed, float targetSpeed, Engine::Vector3 targetPosition,
                                                 Engine::Vector3 targetDirection, Engine::Vector3 shootPosition);

    void Shoot();

    Engine::Ref<Engine::Transform> TargetObject;
    Engine::Ref<Engine::Transform> ShootSource;
    Engine::Ref<Engine::Transform> Bullet;
    // Units a second.
    float BulletSpeed = 0;
    float TargetObjSpeed = 0;

private:
    void OnFrame() override;
    Engine::Routine Coroutine_Shoot(Engine::Vector3 aimPoint);
};

} // namespace Quorvex::Authoring
