#pragma once

#include "core/framework/SceneSingleton.h"

namespace Quorvex {

struct OrbitSettings;

/// The orbit camera, which the player turns by dragging and zooms by pinching or with the wheel. It sits on a pivot
/// that chases a ship; the camera hangs off the pivot's left side and looks at it. With no ship to chase it keeps
/// both fleets in the middle of the picture, and fills the picture with them until the player zooms.
/// A zoom by hand goes as near and as far as the orbit allows, whatever then leaves the room between the lists.
class BattleCamera : public SceneSingleton<BattleCamera> {
public:
    static constexpr float NearestDistance = 1;
    static constexpr float FarthestDistance = 30;

    /// Makes `pivot` the pivot, turned to the first view, with a virtual camera under it.
    static BattleCamera& Build(Engine::Object& pivot, const OrbitSettings& settings);

    /// What the pivot chases; may be empty.
    Engine::Ref<Engine::Transform> _followTransform;

    /// Whether the player has zoomed since the battle began, which ends the framing's say in the distance.
    bool ZoomedByPlayer() const { return _zoomedByPlayer; }

private:
    void OnStart() override { PlaceCamera(); }
    void OnFrame() override;
    void OnPhysicsStep() override;

    void Zoom();
    void Turn();
    void FrameFleets(float share);
    void FollowShip(float share);
    /// The tangents of half the angles, across and upwards, that the fleets may fill on this screen.
    Engine::Vector2 FleetView() const;
    void PlaceCamera();

    Engine::Ref<Engine::Transform> _CamTransform;
    float _FollowSpeed = 0;
    float _RotationSpeed = 0;
    float _PinchZoomSensitivity = 0;
    float _OffsetDistance = 0;
    /// The present turn in degrees a frame: upwards, and to the right.
    float rotationX = 0;
    float rotationY = 0;
    /// Between the fingers of a pinch a frame ago, in pixels.
    float _startTouchDistance = 0;

    /// The tangent of half the field of view, upwards.
    float _halfHeight = 0;
    Engine::Vector2 _fleetRoom;
    float _sideRoom = 0;
    float _clearance = 0;
    bool _zoomedByPlayer = false;
};

} // namespace Quorvex
