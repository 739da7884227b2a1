/*
 * Moves an orbiting camera in two rhythms. Each frame reads the player's zoom and turn; each
 * physics step draws the pivot towards the followed ship or the centre of both fleets. Both end in
 * `PlaceCamera`, which derives the camera's place from the pivot and `_OffsetDistance` alone. The
 * framing also steers that distance until `_zoomedByPlayer` is set, which nothing here resets.
 */
#include "battle/cameras/BattleCamera.h"

#include "battle/cameras/FleetFraming.h"
#include "battle/space/SpaceContent.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/StepSmoothing.h"

namespace Quorvex {
namespace {

namespace Input = Engine::Input;

// Finger movement comes in pixels; dividing by this brings it to the scale of the mouse axes, so
// 50 pixels count as 1.
constexpr float PixelsPerTurnUnit = 50;
/// The camera looks along the pivot's right, not its forward.
constexpr float RightAngle = 90;

} // namespace

BattleCamera& BattleCamera::Build(Engine::Object& pivot, const OrbitSettings& settings) {
    const Engine::BuildScope scope;
    // Pitch goes on the z axis because the view runs along the pivot's x axis. A heading of 90
    // gives a yaw of 0.
    pivot.GetTransform().SetEulerAngles({0, settings.Heading - RightAngle, -settings.Pitch});
    auto& lens = pivot.AddChild("Lens").Add<Engine::VirtualCamera>();
    lens.FieldOfView = settings.FieldOfView;

    pivot.Add<Engine::StepSmoothing>();
    auto& orbit = pivot.Add<BattleCamera>();
    orbit._CamTransform = lens.GetTransform();
    orbit._FollowSpeed = settings.FollowSpeed;
    orbit._RotationSpeed = settings.RotationSpeed;
    orbit._PinchZoomSensitivity = settings.PinchZoomSensitivity;
    orbit._OffsetDistance = settings.Distance;
    // The field of view is in degrees: 60 gives tan 30°, about 0.577.
    orbit._halfHeight = std::tan(settings.FieldOfView * Engine::DegreesToRadians / 2);
    orbit._fleetRoom = settings.FleetRoom;
    orbit._sideRoom = settings.SideRoom;
    orbit._clearance = settings.Clearance;
    return orbit;
}

void BattleCamera::OnFrame() {
    // A press that is over the interface neither turns nor zooms the view.
    if (Input::PointerHeld() && PersonalUtility::IsPointerOverUIObject()) {
        return;
    }
    Zoom();
    Turn();
    // A paused battle has no physics steps, and can still be looked over.
    PlaceCamera();
}

void BattleCamera::OnPhysicsStep() {
    // The part of the remaining gap closed in one step: a step of 0.02 s at speed 5 closes a
    // tenth.
    const float share = Engine::Time::PhysicsDelta * _FollowSpeed;
    if (_followTransform) {
        FollowShip(share);
    } else {
        FrameFleets(share);
    }
    PlaceCamera();
}

Vector2 BattleCamera::FleetView() const {
    // The interface is 1080 units tall, or 1920 wide if that is more.
    constexpr Vector2 LeastInterface(1920, 1080);
    // A screen without height would divide by zero, so 16:9 stands in.
    const Vector2 screen(Engine::Screen::Size());
    const float aspect = screen.y > 0 ? screen.x / screen.y : LeastInterface.x / LeastInterface.y;
    const float width = std::max(LeastInterface.x, LeastInterface.y * aspect);
    // The part of the width left between the lists. On 1920 by 1080 with 300 units at each side it
    // is 1 - 600 / 1920 = 0.6875; the floor of 0.1 keeps the view from closing or turning
    // negative.
    const float between = std::max(1 - 2 * _sideRoom / width, 0.1f);
    // A picture narrower than the interface's sees as far to the sides, and further up.
    const float across = std::max(aspect, LeastInterface.x / LeastInterface.y);
    return {std::min(_fleetRoom.x, across * between) * _halfHeight, _fleetRoom.y * _halfHeight};
}

void BattleCamera::FrameFleets(float share) {
    const std::optional<FleetFraming> framing = FleetFraming::Find(_CamTransform->Rotation(), FleetView(), _clearance);
    if (!framing) {
        return;
    }
    Vector3 centre = framing->Centre;
    if (!_zoomedByPlayer) {
        // What the camera cannot back away from the pivot, the pivot makes up.
        const float distance = std::min(framing->Distance, FarthestDistance);
        // With a framing distance of 40 the camera stays 30 from the pivot, and the pivot goes 10
        // backwards along the view.
        centre -= _CamTransform->Forward() * (framing->Distance - distance);
        _OffsetDistance = Engine::Lerp(_OffsetDistance, distance, share);
    }
    GetTransform().SetPosition(Engine::Lerp(GetTransform().Position(), centre, share));
}

void BattleCamera::FollowShip(float share) {
    Vector3 centre = _followTransform->Position();
    if (!_zoomedByPlayer) {
        // Far enough back that the other ships stay clear of the lists at the sides.
        if (const std::optional<FleetFraming> framing =
                FleetFraming::Around(centre, _CamTransform->Rotation(), FleetView(), _clearance)) {
            const float distance = std::clamp(framing->Distance, NearestDistance, FarthestDistance);
            // Raising the framing distance to the nearest one first keeps the difference from
            // going negative, which would push the pivot past the ship. A distance of 36 gives 6,
            // one of 0.4 gives 0.
            centre -= _CamTransform->Forward() * (std::max(framing->Distance, NearestDistance) - distance);
            _OffsetDistance = Engine::Lerp(_OffsetDistance, distance, share);
        }
    }
    GetTransform().SetPosition(Engine::Lerp(GetTransform().Position(), centre, share));
}

void BattleCamera::Zoom() {
    const std::span<const Engine::Touch> touches = Input::Touches();
    if (touches.size() >= 2) {
        const float distance = glm::distance(touches[0].Position, touches[1].Position);
        // A second finger that has just landed sets the starting gap, so the zoom does not jump by
        // a gap left from an earlier pinch.
        if (touches[1].Phase == Engine::TouchPhase::Began) {
            _startTouchDistance = distance;
        }
        // Spreading the fingers brings the camera nearer: from 200 to 260 pixels at a sensitivity
        // of 0.01 takes 0.6 off the distance.
        _OffsetDistance += (_startTouchDistance - distance) * _PinchZoomSensitivity;
        _startTouchDistance = distance;
    } else {
        _OffsetDistance -= Input::Wheel();
    }
    // Two fingers on the screen count as a zoom even if they do not move. Once set, the flag
    // stays.
    _zoomedByPlayer |= touches.size() >= 2 || Input::Wheel() != 0;
    _OffsetDistance = std::clamp(_OffsetDistance, NearestDistance, FarthestDistance);
}

void BattleCamera::Turn() {
    const std::span<const Engine::Touch> touches = Input::Touches();
    if (touches.size() <= 1 && Input::PointerHeld()) {
        const Vector2 movement = touches.empty() ? Input::MouseAxes() : touches[0].DeltaPosition / PixelsPerTurnUnit;
        rotationY = _RotationSpeed * movement.x;
        rotationX = _RotationSpeed * movement.y;
    } else if (!Input::PointerHeld()) {
        // Not only at a lone finger's release: the view would spin on after a pinch that ends all at once.
        rotationY = 0;
        rotationX = 0;
    }
    Engine::Transform& pivot = GetTransform();
    pivot.Rotate({0, rotationY, rotationX});
    const Vector3 angles = pivot.EulerAngles();
    // Turning about two axes can leave some rotation about x, which is roll for a camera looking
    // along x. Dropping it keeps the horizon level.
    pivot.SetEulerAngles({0, angles.y, angles.z});
}

void BattleCamera::PlaceCamera() {
    const Engine::Transform& pivot = GetTransform();
    // Must run after every change to the pivot or the distance, as the camera's position is set
    // here and not eased.
    _CamTransform->SetPosition(pivot.Position() - pivot.Right() * _OffsetDistance);
    _CamTransform->LookAt(pivot.Position(), pivot.Up());
}

} // namespace Quorvex
