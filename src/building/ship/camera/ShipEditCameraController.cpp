/*
 * Frames the ship from above and turns wheel, drag and pinch into changes of the virtual camera.
 * Setup has to run first, since OnFrame does nothing until then; it works out the lens, the offset
 * for the stage, the confiner's volume and the zoom limits, and runs again after a screen resize.
 * Pan and pinch store their starting state and work out each frame's position from it, so rounding
 * errors do not add up.
 */
#include "building/ship/camera/ShipEditCameraController.h"

#include "building/ship/ShipBuildManager.h"
#include "building/ship/UIShip.h"
#include "building/ship/UI_ShipField.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace Quorvex {
namespace {

namespace Input = Engine::Input;

constexpr Vector2 ReferenceScreen{1920.0f, 1080.0f};
constexpr float ConfinerHeight = 100.0f;
constexpr float ClosestLens = 0.6f;
constexpr float TapSeconds = 0.3f;
constexpr float Elbowroom = 1.14f;
// The side of an overlay in the framed view, in canvas units.
constexpr float SmallestSlot = 80.0f;
constexpr float LargestSlot = 128.0f;

} // namespace

ShipEditCameraController::ShipEditCameraController(Engine::RectTransform& stage, Engine::CameraConfiner& confiner)
    : _Stage(stage), _ConfinerColider(confiner) {}

void ShipEditCameraController::OnCreate() {
    Engine::Screen::OnResized().Add(this, [this] { _screenResized = true; });
}

void ShipEditCameraController::Init(UIShip& ship) {
    if (ship.IsInitialized()) {
        Setup(ship);
        return;
    }
    // Setup measures the ship's overlays, so it waits for them; the handler takes itself off and
    // runs once.
    ship.OnShipInitialized.Add(this, [this, &ship] {
        ship.OnShipInitialized.Remove(this);
        Setup(ship);
    });
}

void ShipEditCameraController::Setup(UIShip& ship) {
    _ship = ship;
    _screenResized = false;
    mainCam = Engine::Camera::Main();
    cam = GetObject().Get<Engine::VirtualCamera>();
    const auto canvases = PersonalUtility::FindComponentsInScene<Engine::Canvas>();
    graphicsRaycasters.assign(canvases.begin(), canvases.end());
    const Vector2 screen(Engine::Screen::Size());
    _screenWidthFactor = ReferenceScreen.x / screen.x;
    _screenHeightFactor = ReferenceScreen.y / screen.y;

    const float size = std::max(SizeForSlots(ship), SizeForHull(ship));
    // An orthographic size is half the view's height, so 2 * size / screen.y is world units per
    // pixel. With size 5 on 1080 pixels, a stage centred 108 pixels above the screen's middle
    // gives -1: the camera moves down and the ship appears higher.
    const Vector2 aside = (screen / 2.0f - _Stage->ScreenRect().Center()) * (2.0f * size / screen.y);
    _stageOffset = {aside.x, 0.0f, aside.y};
    const Vector3 middle = ship.GetTransform().Position() + _stageOffset;
    cam->OrthographicSize = size;
    GetTransform().SetPosition({middle.x, GetTransform().Position().y, middle.z});
    _ConfinerColider->Volume =
        Engine::Bounds::FromCenter(middle, {2.0f * size * mainCam->Aspect(), ConfinerHeight, 2.0f * size});

    // The smaller value keeps room to zoom on small ships: size 2 gives 0.6, size 1 gives 0.5.
    _MinScrollSize = std::min(size * 0.5f, ClosestLens);
    _maxScrollSize = size;
    _initialized = true;
}

float ShipEditCameraController::SizeForSlots(const UIShip& ship) const {
    Engine::Bounds box{.Min = Vector3(10000.0f), .Max = Vector3(0.0f)};
    for (const auto& overlay : ship.uI_ShipFields) {
        overlay->FollowSlot();
        box.Encapsulate(overlay->GetTransform().Position());
    }
    const Vector3 half = box.Extents();
    const float aspect = mainCam->Aspect();
    return (half.x * aspect < half.z ? half.z / aspect : half.x) * (_PaddingFactor + ship.ShipData->ModelZoomFactor);
}

/// The lens with which the hull and all of its overlays fit the stage, with room around them if the slots can spare it.
float ShipEditCameraController::SizeForHull(const UIShip& ship) const {
    Vector3 reach = glm::abs(ship.GetTransform().TransformDirection(ship.ShipData->ModelBounds)) / 2.0f;
    for (const auto& overlay : ship.uI_ShipFields) {
        const Vector3 fromShip = overlay->GetTransform().Position() - ship.GetTransform().Position();
        reach = glm::max(reach, glm::abs(fromShip) + overlay->RTransform->Width() / 2.0f);
    }
    // A stage without area would otherwise cause a division by zero.
    const Vector2 stage = glm::max(_Stage->ScreenRect().Size(), 1.0f);
    const auto screenHeight = static_cast<float>(Engine::Screen::Height());
    // The lens at which twice the reach just fills the stage: a reach.z of 4 on 800 of 1080 pixels
    // needs 4 / 800 * 1080 = 5.4.
    const float tight = std::max(reach.x / stage.x, reach.z / stage.y) * screenHeight;

    const float canvasHeight = screenHeight / _Stage->GetObject().GetInParents<Engine::Canvas>()->ScaleFactor();
    const auto lensForSlot = [&](float side) { return ship.ShipData->UIFieldSize * canvasHeight / (2.0f * side); };
    // The largest slot needs the smallest lens, so it sets the lower limit. With limits 4.2 and
    // 6.8, a tight lens of 5.4 becomes about 6.2, 6.5 stops at 6.8, and 7 stays 7, because fitting
    // the hull comes before slot size.
    return std::max(tight, std::clamp(tight * Elbowroom, lensForSlot(LargestSlot), lensForSlot(SmallestSlot)));
}

void ShipEditCameraController::OnFrame() {
    if (!_initialized) {
        return;
    }
    if (_screenResized && _ship && _ship->IsInitialized()) {
        Setup(*_ship);
    }
    // Over the picker the wheel scrolls its list instead.
    if (Input::Wheel() != 0.0f && Input::PointerPosition().y >= _Stage->ScreenRect().Min.y) {
        Zoom(cam->OrthographicSize - Input::Wheel() * _ScrollSensitivity);
    }

    if (Input::TouchCount() >= 2) {
        if (Input::Touches()[1].Phase == Engine::TouchPhase::Began) {
            BeginPinch();
        }
        Pinch();
    } else if (Input::PointerPressed() && !PersonalUtility::IsPointerOverUIObject()) {
        BeginPan();
    } else if (Input::PointerHeld() && _panEnabled) {
        Pan();
    }
    // Also reached after a pinch, which has already cleared _panEnabled; EndPan still restores the
    // raycasters then.
    if (!Input::PointerHeld()) {
        EndPan();
    }
}

void ShipEditCameraController::Zoom(float lensSize) {
    cam->OrthographicSize = std::clamp(lensSize, _MinScrollSize, _maxScrollSize);
}

void ShipEditCameraController::BeginPan() {
    _startInputPos = Input::PointerPosition();
    _startCamPos = mainCam->GetTransform().Position();
    GetTransform().SetPosition(_startCamPos);
    _panEnabled = true;
    for (const auto& canvas : graphicsRaycasters) {
        // Only canvases that were on are noted, so EndPan leaves alone those that were off before.
        if (canvas && std::exchange(canvas->RaycasterEnabled, false)) {
            _mutedRaycasters.push_back(canvas);
        }
    }
    StartRoutine(Coroutine_Tap());
}

void ShipEditCameraController::Pan() {
    // At lens 5 on the reference screen, 108 pixels come to 108 * 5 * 2 / 1080 = 1 world unit.
    const Vector2 moved = (Input::PointerPosition() - _startInputPos) * cam->OrthographicSize * _PanSensitivity;
    GetTransform().SetPosition(_startCamPos - Vector3(moved.x * _screenWidthFactor, 0, moved.y * _screenHeightFactor));
}

void ShipEditCameraController::EndPan() {
    if (std::exchange(_panEnabled, false) && mainCam) {
        // A pan beyond the confiner must not pull the next zoom aside.
        GetTransform().SetPosition(mainCam->GetTransform().Position());
    }
    for (const auto& canvas : _mutedRaycasters) {
        if (canvas) {
            canvas->RaycasterEnabled = true;
        }
    }
    _mutedRaycasters.clear();
}

float ShipEditCameraController::FingerDistance() const {
    const auto touches = Input::Touches();
    return glm::length((touches[0].Position - touches[1].Position) * Vector2(_screenWidthFactor, _screenHeightFactor));
}

void ShipEditCameraController::BeginPinch() {
    const auto touches = Input::Touches();
    _startDeltaDistance = FingerDistance();
    _startOrtoSize = cam->OrthographicSize;
    _startCamPos = GetTransform().Position();
    // The world point midway between the fingers, then brought to the main camera's height so that
    // the direction from it is level.
    _targetCamPosition = mainCam->ScreenToWorldPoint({(touches[0].Position + touches[1].Position) / 2.0f, 0.0f});
    _targetCamPosition.y = mainCam->GetTransform().Position().y;
    _worldDir = _startCamPos - _targetCamPosition;
    _pinchFactor = glm::length(_worldDir) / _startOrtoSize;
}

void ShipEditCameraController::Pinch() {
    constexpr float NoLength = 0.00001f;
    // Fingers moving apart give a negative value and a smaller lens: with limits 0.6 and 5, 300
    // pixels wider is half a sweep and takes 2.2 off the lens.
    const float closing = _startDeltaDistance - FingerDistance();
    const float sweep = std::min(std::abs(closing) / _PinchSensitivity, 1.0f);
    Zoom(_startOrtoSize + (closing < 0.0f ? -sweep : sweep) * (_maxScrollSize - _MinScrollSize));

    const Vector3 away = glm::length(_worldDir) > NoLength ? glm::normalize(_worldDir) : Vector3(0.0f);
    // The distance from the target shrinks with the lens: 4 away at lens 5 is a factor of 0.8, so
    // the goal is 2 away at lens 2.5.
    const Vector3 goal = _targetCamPosition + away * cam->OrthographicSize * _pinchFactor;
    GetTransform().SetPosition(_startCamPos + (goal - _startCamPos) * sweep);
    // The finger left down after a pinch must not go on with the old pan.
    _panEnabled = false;
}

// A release within TapSeconds counts as a tap, however far the pointer moved; a longer hold ends
// the routine without effect.
Engine::Routine ShipEditCameraController::Coroutine_Tap() {
    for (float held = 0.0f; held < TapSeconds; held += Engine::Time::Delta()) {
        if (Input::PointerReleased()) {
            if (ShipBuildManager::Instance) {
                ShipBuildManager::Instance->ClearSelectionTrigger();
            }
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Quorvex
