/*
 * Switches between four camera set-ups and points the active one at a ship. Which one is current
 * is stored nowhere else: it is the one whose object is active. `BlendTo` therefore has to come
 * before `SelectShip`, which feeds only active set-ups. A press on a ship goes to
 * `BattleSceneManager`, whose selection is read again at each switch to a camera that follows one.
 */
#include "battle/cameras/CameraManager.h"

#include "battle/cameras/BattleCamera.h"
#include "battle/cameras/CinematicCameraController.h"
#include "battle/cameras/DynamicLookCamera.h"
#include "battle/flow/BattleSceneManager.h"
#include "core/localization/Localization.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/input/StepLatch.h"
#include "engine/physics/Physics.h"
#include "ships/Ship.h"
#include "ships/ShipLayers.h"

namespace Quorvex {
namespace {

// Ships farther than this along the ray cannot be picked.
constexpr float PickingReach = 1000;

bool IsOn(const Engine::Component& setUp) {
    return setUp.GetObject().IsActiveSelf();
}

} // namespace

void CameraManager::ActivateManualCamera() {
    BlendTo(*_ManualObj);
    PointAtSelectedShip();
}

void CameraManager::ActivateLookAt() {
    BlendTo(*_LookAtObj);
    // Runs only when no ship is selected. The first of the player's ships that exists and is no
    // fighter is taken; if there is none, the camera is on without new data.
    if (!PointAtSelectedShip() && BattleSceneManager::Instance) {
        // It has no view of its own, so it takes one of the player's ships.
        for (const auto& ship : BattleSceneManager::Instance->PlayerShips) {
            if (ship && !ship->IsFighter()) {
                SelectShip(*ship);
                break;
            }
        }
    }
}

void CameraManager::ActivateFlyFollow() {
    BlendTo(*FlyFollowCamera);
    PointAtSelectedShip();
}

void CameraManager::ActivateCinematic() {
    BlendTo(*_CinematicObj);
    _CinematicObj->Activate();
}

// Does nothing while the cinematic camera is on. `ActivateLookAt` also calls it directly, which
// points the camera without changing the battle's selected ship.
void CameraManager::SelectShip(Ship& ship) {
    if (IsOn(*_ManualObj)) {
        _ManualObj->_followTransform = ship.GetTransform();
    }
    if (IsOn(*_LookAtObj)) {
        // Passes on the target the ship has at this moment, which may be none.
        _LookAtObj->SetData(ship, ship.Target.Get());
    }
    if (IsOn(*FlyFollowCamera)) {
        FlyFollowCamera->Follow = ship.GetTransform();
        FlyFollowCamera->LookAt = ship.GetTransform();
    }
}

// Goes round from manual to look-at to cinematic and back. With the fly-follow camera on, or none,
// nothing changes and the name returned is the default one.
std::string CameraManager::SwichCamera() {
    if (IsOn(*_ManualObj)) {
        ActivateLookAt();
    } else if (IsOn(*_LookAtObj)) {
        ActivateCinematic();
    } else if (IsOn(*_CinematicObj)) {
        ActivateManualCamera();
    }
    return GetCurrentCameraName();
}

std::string CameraManager::GetCurrentCameraName() const {
    if (IsOn(*_ManualObj)) {
        return Localization::GetText("Orbital");
    }
    if (IsOn(*_LookAtObj)) {
        return Localization::GetText("Follow");
    }
    return Localization::GetText(IsOn(*_CinematicObj) ? "Cinematic" : "Default");
}

void CameraManager::OnFrame() {
    // Presses over the interface are left out, so that a button does not also pick the ship behind
    // it.
    if (!Engine::Input::PointerPressed() || PersonalUtility::IsPointerOverUIObject()) {
        return;
    }
    const Engine::Ray ray = _Cam->ScreenPointToRay(Engine::Input::PointerPosition());
    const auto hit = Engine::Physics::Raycast(ray, PickingReach, Engine::MaskOf(ShipLayers::Ship));
    // The ship is picked where the player saw it; the choice counts from the next step.
    const Engine::Ref<Ship> ship = hit ? hit->BodyObject().Get<Ship>() : nullptr;
    if (ship && BattleSceneManager::Instance) {
        Engine::AtNextStep(ship, [ship] {
            // Tested again because this runs later, when the battle's manager may be gone.
            if (BattleSceneManager::Instance) {
                BattleSceneManager::Instance->SelectShip(ship.Get());
            }
        });
    }
}

void CameraManager::DeactivateEverything() {
    _ManualObj->GetObject().SetActive(false);
    _CinematicObj->GetObject().SetActive(false);
    _LookAtObj->GetObject().SetActive(false);
    FlyFollowCamera->GetObject().SetActive(false);
}

void CameraManager::BlendTo(const Engine::Component& setUp) {
    DeactivateEverything();
    // Set before the new set-up becomes active, so that the change to it already uses this blend.
    _CameraBrain->DefaultBlend = Engine::BlendStyle::Linear;
    setUp.GetObject().SetActive(true);
}

// False means there is no battle manager or no selected ship; `ActivateLookAt` relies on it to
// choose one itself.
bool CameraManager::PointAtSelectedShip() {
    Ship* selected = BattleSceneManager::Instance ? BattleSceneManager::Instance->CurrentSelectedShip.Get() : nullptr;
    if (selected) {
        SelectShip(*selected);
    }
    return selected != nullptr;
}

} // namespace Quorvex
