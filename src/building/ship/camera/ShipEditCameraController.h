#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Camera;
class CameraConfiner;
class Canvas;
class RectTransform;
class VirtualCamera;
} // namespace Engine

namespace Quorvex {

class UIShip;

/// The editor's view from above: it frames the ship, zooms with the wheel or a pinch, and pans with a drag on empty
/// space, where a quick tap clears the selection. World x runs across the screen and world z up it.
class ShipEditCameraController : public SceneSingleton<ShipEditCameraController> {
public:
    /// `stage` is the part of the screen that no panel covers.
    ShipEditCameraController(Engine::RectTransform& stage, Engine::CameraConfiner& confiner);

    /// Frames the ship, now or once it is assembled.
    void Init(UIShip& ship);
    void Setup(UIShip& ship);

    /// How far the camera stands aside, in world space, so that the ship is in the middle of the stage.
    Vector3 StageOffset() const { return _stageOffset; }

private:
    void OnCreate() override;
    void OnDisable() override { EndPan(); }
    void OnFrame() override;

    float SizeForSlots(const UIShip& ship) const;
    float SizeForHull(const UIShip& ship) const;
    void Zoom(float lensSize);
    void BeginPan();
    void Pan();
    void EndPan();
    float FingerDistance() const;
    void BeginPinch();
    void Pinch();
    Engine::Routine Coroutine_Tap();

    Engine::Ref<Engine::RectTransform> _Stage;
    Engine::Ref<Engine::CameraConfiner> _ConfinerColider;
    Engine::Ref<Engine::Camera> mainCam;
    Engine::Ref<Engine::VirtualCamera> cam;
    /// Of the lens, for a notch of the wheel.
    float _ScrollSensitivity = 0.25f;
    /// At this value the ship keeps up with the pointer on the reference screen.
    float _PanSensitivity = 2.0f / 1080.0f;
    /// Reference pixels between the fingers for a sweep through the whole zoom.
    float _PinchSensitivity = 600.0f;
    float _PaddingFactor = 0.9f;

    Engine::Ref<UIShip> _ship;
    Vector3 _stageOffset;
    float _MinScrollSize = 0.0f;
    float _maxScrollSize = 30.0f;
    // From screen pixels to those of the reference screen.
    float _screenWidthFactor = 1.0f;
    float _screenHeightFactor = 1.0f;
    bool _initialized = false;
    bool _screenResized = false;

    Vector2 _startInputPos;
    Vector3 _startCamPos;
    bool _panEnabled = false;
    float _startDeltaDistance = 0.0f;
    float _startOrtoSize = 0.0f;
    Vector3 _targetCamPosition;
    Vector3 _worldDir;
    float _pinchFactor = 0.0f;
    std::vector<Engine::Ref<Engine::Canvas>> graphicsRaycasters;
    /// Those that the present gesture has switched off.
    std::vector<Engine::Ref<Engine::Canvas>> _mutedRaycasters;
};

} // namespace Quorvex
