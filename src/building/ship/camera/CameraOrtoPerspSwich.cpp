/*
 * Builds the ship editor's camera rig and carries it between a flat view from straight above and a
 * perspective view. A change stops the one under way and then takes three steps. Begin settles
 * lights, input and target positions at once, Approach moves pivot, arm and camera towards those
 * targets, and End sets the projection and hands input to the new view. An animated change spreads
 * Approach over several frames, while an instant one calls it once with a share of 1.
 */
#include "building/ship/camera/CameraOrtoPerspSwich.h"

#include "building/ship/camera/CameraMover.h"
#include "building/ship/camera/CameraRotator.h"
#include "building/ship/camera/ShipEditCameraController.h"
#include "core/framework/PersonalUtility.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/render/Environment.h"
#include "engine/ui/CanvasGroup.h"
#include "ships/weapons/Turret.h"

namespace Quorvex {
namespace {

using Engine::Camera;
using Engine::Object;

/// The pivot's angles for looking straight down.
constexpr Vector3 FromAbove{0.0f, -90.0f, -90.0f};
constexpr float SlotViewArm = -6.0f;
/// The share of the arm by which the perspective view comes closer: a hull's camera distance is made for battles.
constexpr float LeanIn = 0.3f;
// Shared by the virtual camera and the matrix at which the blend ends; with different values the
// picture would jump when End drops the custom projection.
constexpr float FieldOfView = 60.0f;
constexpr float NearPlane = 0.3f;
constexpr float FarPlane = 1000.0f;

Object& BuildLight(std::string name, Vector3 angles, float intensity) {
    Object& light = Object::Create(std::move(name));
    light.GetTransform().SetEulerAngles(angles);
    light.Add<Engine::Light>().Intensity = intensity;
    return light;
}

} // namespace

CameraOrtoPerspSwich& CameraOrtoPerspSwich::BuildRig(Engine::RectTransform& stage, Engine::CanvasGroup& overlays) {
    Object::Create("Sky").Add<Engine::Sky>(Engine::SkyLook{.Seed = 5, .Density = 0.3f});
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.Orthographic = true;
    camera.GetObject().Add<Engine::CameraBrain>().DefaultBlend = Engine::BlendStyle::Cut;

    Object& pivot = Object::Create("CameraPivot");
    pivot.GetTransform().SetEulerAngles(FromAbove);
    Object& arm = pivot.AddChild("CameraArm");
    arm.GetTransform().SetLocalPosition({SlotViewArm, 0.0f, 0.0f});
    Object& eye = arm.AddChild("EditorView");
    eye.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    eye.Add<Engine::VirtualCamera>().FieldOfView = FieldOfView;
    auto& confiner = eye.Add<Engine::CameraConfiner>();
    auto& controller = eye.Add<ShipEditCameraController>(stage, confiner);

    auto& view = eye.Add<CameraOrtoPerspSwich>();
    view.mainCam = camera;
    view.orthoCameraController = controller;
    view.cameraConfiner = confiner;
    view.cameraMover = arm.Add<CameraMover>();
    view.cameraRotator = pivot.Add<CameraRotator>();
    view.cameraRotator->OpeningView = Vector3(0.0f, -50.0f, -28.0f);
    view.cameraRotator->SetEnabled(false);
    view.UiFields = overlays;
    view._OrthoLight = BuildLight("SlotViewLight", {52.0f, 150.0f, 0.0f}, 1.0f);
    view._PerspLight = BuildLight("PerspectiveLight", {45.0f, 80.0f, 0.0f}, 1.1f);
    view._PerspLight->SetActive(false);
    return view;
}

void CameraOrtoPerspSwich::OnStart() {
    // Of the two singletons on this object, the scene load binds only the first.
    Initialize();
}

Engine::Matrix4 CameraOrtoPerspSwich::MatrixLerp(const Engine::Matrix4& from, const Engine::Matrix4& to, float t) {
    return from + (to - from) * Engine::Clamp01(t);
}

// Begin reads CameraDistance afresh, so a changed distance takes effect at once, while the pivot
// keeps its present angles.
void CameraOrtoPerspSwich::Refresh() {
    if (!mainCam->Orthographic) {
        SwichToPerspInstant();
    }
}

void CameraOrtoPerspSwich::Switch(View view, bool animated) {
    // A switch still under way would go on pulling the rig to its own rotation and then enable the
    // other view's input.
    StopAllRoutines();
    Begin(view);
    // Only the slot view has a fixed rotation. The perspective view keeps the present one, and the
    // rotator turns it after End.
    const Engine::Quaternion rotation =
        view == View::Slots ? Engine::FromEuler(FromAbove) : cameraRotator->GetTransform().Rotation();
    if (animated) {
        StartRoutine(Coroutine_Switch(view, rotation));
    } else {
        Approach(rotation, 1.0f);
        End(view);
    }
}

// Input of the view being left goes off here, and that of the new view comes on only in End, so
// neither steers the camera during an animated change.
void CameraOrtoPerspSwich::Begin(View view) {
    const bool slots = view == View::Slots;
    _OrthoLight->SetActive(slots);
    _PerspLight->SetActive(!slots);
    cameraConfiner->SetEnabled(slots);
    for (Turret* turret : PersonalUtility::FindComponentsInScene<Turret>()) {
        slots ? turret->DisplayRadius() : turret->HideRadius();
    }
    // The pivot's y axis points up the screen in both views.
    _CameraLocalPosition = {0.0f, orthoCameraController->StageOffset().z, 0.0f};
    if (slots) {
        cameraRotator->SetEnabled(false);
        cameraMover->SetEnabled(false);
        _CameraMoverLocalPosition.x = SlotViewArm;
    } else {
        UiFields->SetInteractable(false);
        UiFields->BlocksRaycasts = false;
        UiFields->Alpha = 0.0f;
        // Its OnDisable ends a pan in progress and switches the muted raycasters back on.
        orthoCameraController->SetEnabled(false);
        // The sign of CameraDistance does not matter. A distance of 10 puts the arm at -10 and the
        // camera at 10 * 0.3 = 3 on it, which leaves 7 to the pivot.
        _CameraMoverLocalPosition.x = -std::abs(cameraMover->CameraDistance);
        _CameraLocalPosition.x = -_CameraMoverLocalPosition.x * LeanIn;
    }
}

// The share applies to what is left, so calls with a rising share add up: 0.25, 0.5 and 0.75 in
// turn leave 0.75, then 0.375, then about 0.09 of the way. A share of 1 lands exactly on the
// targets.
void CameraOrtoPerspSwich::Approach(Engine::Quaternion rotation, float share) {
    Engine::Transform& pivot = cameraRotator->GetTransform();
    Engine::Transform& arm = cameraMover->GetTransform();
    pivot.SetRotation(Engine::Slerp(pivot.Rotation(), rotation, share));
    arm.SetLocalPosition(Engine::Lerp(arm.LocalPosition(), _CameraMoverLocalPosition, share));
    GetTransform().SetLocalPosition(Engine::Lerp(GetTransform().LocalPosition(), _CameraLocalPosition, share));
}

void CameraOrtoPerspSwich::End(View view) {
    mainCam->Orthographic = view == View::Slots;
    mainCam->CustomProjection.reset();
    if (view == View::Slots) {
        UiFields->Alpha = 1.0f;
        UiFields->SetInteractable(_UIFieldsInteractable);
        UiFields->BlocksRaycasts = _UIFieldsInteractable;
        orthoCameraController->SetEnabled(true);
    } else {
        cameraRotator->SetEnabled(true);
        cameraMover->SetEnabled(true);
    }
}

Engine::Routine CameraOrtoPerspSwich::Coroutine_Switch(View view, Engine::Quaternion rotation) {
    const float aspect = mainCam->Aspect();
    const Engine::Matrix4 from = mainCam->ProjectionMatrix();
    const Engine::Matrix4 to = view == View::Slots
                                   ? Camera::OrthographicMatrix(mainCam->OrthographicSize, aspect, NearPlane, FarPlane)
                                   : Camera::PerspectiveMatrix(FieldOfView, aspect, NearPlane, FarPlane);
    // At a speed of 4 this takes a quarter of a second. The loop ends without a step at 1, so the
    // call after it completes the move.
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::Delta() * _Speed) {
        mainCam->CustomProjection = MatrixLerp(from, to, t);
        Approach(rotation, t);
        co_await Engine::NextFrame();
    }
    Approach(rotation, 1.0f);
    End(view);
}

} // namespace Quorvex
