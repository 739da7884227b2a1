/*
 * Points the virtual camera on its own object: `SetData` chooses the ships, and `OnFrame` turns
 * the view when the followed ship changes its target.
 */
#include "battle/cameras/DynamicLookCamera.h"

#include "engine/camera/VirtualCamera.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

/// Times the distance from which a menu shows the hull.
constexpr float DistanceFactor = 2.5f;

} // namespace

void DynamicLookCamera::SetData(Ship& follow, Ship* lookAt) {
    if (!virtualCamera) {
        virtualCamera = GetObject().Get<Engine::VirtualCamera>();
    }
    followShip = follow;
    targetShip = lookAt ? lookAt : &follow;
    virtualCamera->Follow = followShip->GetTransform();
    virtualCamera->LookAt = targetShip->GetTransform();
    if (virtualCamera->Body) {
        // The distance stays positive whatever the sign in the data: -4 gives 10.
        virtualCamera->Body->CameraDistance = std::abs(follow.ShipData->ModelCameraDistance * DistanceFactor);
    }
}

void DynamicLookCamera::OnFrame() {
    // A ship that loses its target keeps the last view.
    if (followShip && followShip->Target && followShip->Target != targetShip) {
        targetShip = followShip->Target;
        virtualCamera->LookAt = targetShip->GetTransform();
    }
}

} // namespace Quorvex
