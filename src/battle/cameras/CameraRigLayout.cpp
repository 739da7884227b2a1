/*
 * Builds the battle's camera objects from the settings in `SpaceContent`: one real camera with its
 * brain, and a rig that carries the manager and the virtual set-ups. The helpers build on one
 * another, from a resting object to an aiming camera to a framing camera, so whatever comes from
 * them starts switched off. The orbit camera's object is added directly and is not put to rest
 * here.
 */
#include "battle/cameras/BattleCamera.h"
#include "battle/cameras/CameraManager.h"
#include "battle/cameras/CinematicCameraController.h"
#include "battle/cameras/DynamicLookCamera.h"
#include "battle/space/RandomWorldCreator.h"
#include "battle/space/SpaceContent.h"
#include "core/display/MainCamera.h"
#include "engine/camera/BlendListCamera.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"

namespace Quorvex {
namespace {

using Engine::Object;
using Engine::VirtualCamera;

constexpr float NearPlane = 0.2f;
constexpr float DesignedAspect = 16.0f / 9.0f;

Object& AddResting(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    object.SetActive(false);
    return object;
}

// Leaves `Body` alone, so the camera's place has to come from elsewhere; `LookAtStaticCameraSetup`
// sets it by hand.
VirtualCamera& AddAimingCamera(Object& parent, std::string name, const ShotSettings& shot) {
    auto& camera = AddResting(parent, std::move(name)).Add<VirtualCamera>();
    camera.FieldOfView = shot.FieldOfView;
    camera.AimDamping = shot.AimDamping;
    return camera;
}

// The body made here is what `DynamicLookCamera::SetData` and `FollowCameraSetup` later write
// their distance and offset to.
VirtualCamera& AddFramingCamera(Object& parent, std::string name, const ShotSettings& shot) {
    VirtualCamera& camera = AddAimingCamera(parent, std::move(name), shot);
    camera.Body = {.CameraDistance = shot.Distance,
                   .Elevation = shot.Elevation,
                   .Sidestep = shot.Sidestep,
                   .Damping = shot.Damping,
                   .SwingDamping = shot.SwingDamping};
    return camera;
}

} // namespace

CinematicCameraController& CinematicCameraController::Build(Object& object, Engine::CameraBrain& brain,
                                                            const BattleCameraSettings& settings) {
    auto& cinematic = object.Add<CinematicCameraController>();
    cinematic._CameraBrain = brain;
    cinematic._FollowCamera = AddFramingCamera(object, "FollowShot", settings.CinematicFollow);
    cinematic._LookAtStaticCamera = AddAimingCamera(object, "StaticShot", settings.CinematicStatic);
    // One camera for each entry, which opens with the field of view in `x` and goes on to the one
    // in `y`. `ZoomCameraSetup` takes them in this order.
    for (const Vector2& fieldsOfView : settings.Zooms) {
        auto& zoom = AddResting(object, "ZoomShot").Add<Engine::BlendListCamera>();
        zoom.AddShot(0, 0).FieldOfView = fieldsOfView.x;
        zoom.AddShot(settings.ZoomSeconds, 0).FieldOfView = fieldsOfView.y;
        cinematic._ZoomCameras.emplace_back(zoom);
    }
    return cinematic;
}

CameraManager& CameraManager::Build() {
    const BattleCameraSettings& settings = SpaceContent::Get().Cameras;
    const Engine::BuildScope scope;

    Object& eye = Object::Create("MainCamera");
    auto& camera = eye.Add<Engine::Camera>();
    camera.NearPlane = NearPlane;
    camera.FarPlane = RandomWorldCreator::FarPlane;
    eye.Add<MainCamera>();
    auto& brain = eye.Add<Engine::CameraBrain>();
    brain.BlendSeconds = settings.BlendSeconds;
    brain.DesignedAspect = DesignedAspect;

    Object& rig = Object::Create("Cameras");
    auto& manager = rig.Add<CameraManager>();
    manager._Cam = camera;
    manager._CameraBrain = brain;
    manager._ManualObj = BattleCamera::Build(rig.AddChild("OrbitCamera"), settings.Orbit);
    // The component must sit on the virtual camera's own object, because `SetData` looks for the
    // camera there.
    manager._LookAtObj = AddFramingCamera(rig, "FollowCamera", settings.Follow).GetObject().Add<DynamicLookCamera>();
    // The set-up's object rests as well as its shot cameras, so switching on the object alone
    // activates none of them; a shot has to do that.
    manager._CinematicObj = CinematicCameraController::Build(AddResting(rig, "CinematicCamera"), brain, settings);
    manager.FlyFollowCamera = AddFramingCamera(rig, "FlyFollowCamera", settings.FlyFollow);
    return manager;
}

} // namespace Quorvex
