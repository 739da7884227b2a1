#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Camera;
class CameraConfiner;
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Quorvex {

class CameraMover;
class CameraRotator;
class ShipEditCameraController;

/// Changes the editor's camera between the flat view of the slots and a perspective view that can be swung round.
///
/// The rig is a pivot at the ship (`CameraRotator`), an arm along the pivot's negative x axis (`CameraMover`), and at
/// its end the virtual camera, which carries this and the `ShipEditCameraController`.
class CameraOrtoPerspSwich : public SceneSingleton<CameraOrtoPerspSwich> {
public:
    /// Makes the main camera, the rig, the sky and the lights, in the slot view.
    static CameraOrtoPerspSwich& BuildRig(Engine::RectTransform& stage, Engine::CanvasGroup& overlays);

    void SwichToPerspective() { Switch(View::Perspective, true); }
    void SwichToOrtho() { Switch(View::Slots, true); }
    void SwichToPerspInstant() { Switch(View::Perspective, false); }
    void SwichToOrthoInstant() { Switch(View::Slots, false); }
    /// Applies the perspective view anew, if that is the one shown.
    void Refresh();

    /// Element by element; `t` is clamped to 0..1.
    static Engine::Matrix4 MatrixLerp(const Engine::Matrix4& from, const Engine::Matrix4& to, float t);

private:
    enum class View { Slots, Perspective };

    void OnStart() override;
    void Switch(View view, bool animated);
    void Begin(View view);
    /// Goes this share of the remaining way.
    void Approach(Engine::Quaternion rotation, float share);
    void End(View view);
    Engine::Routine Coroutine_Switch(View view, Engine::Quaternion rotation);

    Engine::Ref<Engine::Camera> mainCam;
    Engine::Ref<ShipEditCameraController> orthoCameraController;
    Engine::Ref<CameraMover> cameraMover;
    Engine::Ref<CameraRotator> cameraRotator;
    Engine::Ref<Engine::CameraConfiner> cameraConfiner;
    Engine::Ref<Engine::CanvasGroup> UiFields;
    Engine::Ref<Engine::Object> _OrthoLight;
    Engine::Ref<Engine::Object> _PerspLight;
    Vector3 _CameraLocalPosition;
    Vector3 _CameraMoverLocalPosition;
    /// Whole switches a second.
    float _Speed = 4.0f;
    bool _UIFieldsInteractable = true;
};

} // namespace Quorvex
