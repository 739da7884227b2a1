/*
 * Aims a bullet once, at the moment of firing, and then flies it straight ahead frame by frame.
 * Shoot works out the aim point from where the target and the source stand now and hands it to a
 * coroutine, so later turns of the target don't change the shot.
 */
#include "tools/authoring/components/PredictiveGunnary.h"

#include "core/framework/LeadSearch.h"
#include "engine/input/Input.h"

namespace Quorvex::Authoring {

using Engine::Vector3;

Vector3 PredictiveGunnary::PredictiveGunnaryFunc(float bulletSpeed, float targetSpeed, Vector3 targetPosition,
                                                 Vector3 targetDirection, Vector3 shootPosition) {
    if (bulletSpeed < targetSpeed) {
        return Vector3(0.0f);
    }
    return SearchLead(bulletSpeed, targetSpeed, targetPosition, targetDirection, shootPosition);
}

void PredictiveGunnary::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Space)) {
        Shoot();
    }
}

void PredictiveGunnary::Shoot() {
    // An earlier shot's coroutine loops without end, and two of them would both move the one
    // bullet.
    StopAllRoutines();
    StartRoutine(Coroutine_Shoot(PredictiveGunnaryFunc(BulletSpeed, TargetObjSpeed, TargetObject->Position(),
                                                       TargetObject->Forward(), ShootSource->Position())));
}

Engine::Routine PredictiveGunnary::Coroutine_Shoot(Vector3 aimPoint) {
    constexpr float NearestAim = 0.00001f;
    Bullet->SetPosition(ShootSource->Position());
    // An aim point on the bullet itself gives no direction, so the bullet then keeps its heading.
    if (glm::distance(aimPoint, Bullet->Position()) >= NearestAim) {
        Bullet->LookAt(aimPoint);
    }
    while (true) {
        co_await Engine::NextFrame();
        Bullet->Translate(Bullet->Forward() * Engine::Time::Delta() * BulletSpeed);
    }
}

} // namespace Quorvex::Authoring
