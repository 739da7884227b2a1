/*
 * Runs a chain of shots: `CameraSwich` lists the ships, draws a shot, lets it place its camera,
 * and starts a routine that calls `CameraSwich` again when the shot's time is up. Both draws pick
 * from a list in which an entry stands several times, so that a plain pick favours the heavier
 * ones. The set-up methods read the lists that `ListShips` filled, and `DrawShot` reads the
 * actions that `Activate` registered, so those have to run first.
 */
#include "battle/cameras/CinematicCameraController.h"

#include "engine/camera/BlendListCamera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/scene/World.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

constexpr float StaticShotSeconds = 3.5f;
constexpr float FollowShotSeconds = 6;
constexpr float EvenChance = 0.5f;
/// A draw list has about this many entries.
constexpr float WholeDraw = 100;

constexpr int FullTurn = 360;
constexpr int StaticTiltDegrees = 25;
constexpr Vector2 StaticDistanceRange{4, 8};
constexpr float FollowOffset = 4;
constexpr float ZoomDistance = 50;

/// How a battle is watched must not change how it goes.
Base::Random& Lot() {
    return Engine::CosmeticRandom();
}

float WholeDegrees(int min, int max) {
    return static_cast<float>(Lot().Range(min, max));
}

// A ship without data, or with a class below 1, counts as 1. One ship is therefore enough to keep
// the total in `ListShips` above zero.
float SizeOf(const Ship& ship) {
    return ship.ShipData ? static_cast<float>(std::max(ship.ShipData->SizeClass, 1)) : 1.0f;
}

/// At least one, so that nothing drops out of a crowded draw.
std::size_t EntriesFor(float weight, float total) {
    // The cast drops the fraction: a weight of 0.5 out of 1 gives 50 entries, while 1 out of 1000
    // gives 0.1, which is cut to 0 and raised to 1.
    return std::max<std::size_t>(static_cast<std::size_t>(weight / total * WholeDraw), 1);
}

} // namespace

void CinematicCameraController::Activate() {
    // The list is replaced, not extended, so a second call adds no duplicates. Its shots are new
    // objects, though, so `_previousAction` matches none of them and the next draw may repeat the
    // last kind.
    _cameraSwichActions = {
        std::make_shared<CameraSwichAction>(EvenChance, StaticShotSeconds, [this] { LookAtStaticCameraSetup(); }),
        std::make_shared<CameraSwichAction>(EvenChance, FollowShotSeconds, [this] { FollowCameraSetup(); }),
    };
    CameraSwich();
}

void CinematicCameraController::CameraSwich(ShotPtr specific) {
    ListShips();
    const ShotPtr shot = specific ? std::move(specific) : DrawShot();
    if (!shot) {
        return;
    }
    // Without ships the cameras and the previous shot stay as they are, but the hold below still
    // starts, so ships are looked for again after the wait.
    if (!_ships.empty()) {
        DeactivateAllCameras();
        if (shot->Action) {
            shot->Action();
        }
        _previousAction = shot;
    }
    // A hold left over from an earlier shot would cut this one short and run a second chain beside
    // it.
    _hold.Stop();
    _hold = StartRoutine(Coroutine_HoldShot(shot->WaitTime));
}

Engine::Routine CinematicCameraController::Coroutine_HoldShot(float seconds) {
    co_await Engine::Seconds(seconds);
    CameraSwich();
    _CameraBrain->DefaultBlend = Engine::BlendStyle::Cut;
}

void CinematicCameraController::LookAtStaticCameraSetup() {
    const Ship* subject = DrawSubject();
    if (!subject) {
        return;
    }
    Engine::Transform& place = subject->GetTransform();
    const Vector3 turn{WholeDegrees(-StaticTiltDegrees, StaticTiltDegrees), WholeDegrees(0, FullTurn),
                       WholeDegrees(-StaticTiltDegrees, StaticTiltDegrees)};
    const float distance = Lot().Range(StaticDistanceRange.x, StaticDistanceRange.y);
    _LookAtStaticCamera->GetObject().SetActive(true);
    // The ship's forward direction is turned by the random angles and stretched to the distance:
    // with no turn and a distance of 6, the camera stands 6 units ahead of the ship. The place is
    // set once, so the ship flies past while the camera keeps looking at it.
    _LookAtStaticCamera->GetTransform().SetPosition(place.Position() +
                                                    Engine::FromEuler(turn) * place.Forward() * distance);
    _LookAtStaticCamera->LookAt = place;
}

void CinematicCameraController::FollowCameraSetup() {
    const Ship* subject = DrawSubject();
    if (!subject) {
        return;
    }
    _FollowCamera->GetObject().SetActive(true);
    _FollowCamera->SetEnabled(true);
    _FollowCamera->Body->TrackedObjectOffset = {Lot().Range(-FollowOffset, FollowOffset),
                                                Lot().Range(-FollowOffset, FollowOffset), 0};
    // One of the subject's targets at random. With none, or one whose reference is empty, the
    // camera looks at the subject itself.
    const Ship* target = subject->Targets.empty() ? nullptr : Lot().Pick(subject->Targets).Get();
    _FollowCamera->Follow = subject->GetTransform();
    _FollowCamera->LookAt = (target ? target : subject)->GetTransform();
}

void CinematicCameraController::ZoomCameraSetup() {
    const Ship* subject = DrawSubject();
    if (!subject) {
        return;
    }
    DeactivateZoomCameras();
    Engine::BlendListCamera& zoom = *_ZoomCameras.at(_zoomCamIndex);
    const Vector3 turn{WholeDegrees(0, FullTurn), WholeDegrees(0, FullTurn), WholeDegrees(0, FullTurn)};
    // Measured from the world's origin; the subject only decides where the camera looks.
    zoom.GetTransform().SetPosition(Engine::FromEuler(turn) * Engine::Axis::Forward * ZoomDistance);
    zoom.LookAt = subject->GetTransform();
    zoom.GetObject().SetActive(true);
    // Wraps round, so three cameras are used as 0, 1, 2, 0. At least one is needed: with an empty
    // list, `at` above throws before this division.
    _zoomCamIndex = (_zoomCamIndex + 1) % _ZoomCameras.size();
}

void CinematicCameraController::DeactivateAllCameras() {
    _FollowCamera->GetObject().SetActive(false);
    DeactivateZoomCameras();
    _LookAtStaticCamera->GetObject().SetActive(false);
}

void CinematicCameraController::DeactivateZoomCameras() {
    for (const auto& zoom : _ZoomCameras) {
        zoom->GetObject().SetActive(false);
    }
}

void CinematicCameraController::ListShips() {
    _ships.assign(Ship::All().begin(), Ship::All().end());
    float total = 0;
    for (const auto& ship : _ships) {
        total += SizeOf(*ship) * SizeOf(*ship);
    }
    // The entries are positions in `_ships`, so both lists must be rebuilt together.
    _shipIndexes.clear();
    for (std::size_t index = 0; index < _ships.size(); ++index) {
        _shipIndexes.insert(_shipIndexes.end(), EntriesFor(SizeOf(*_ships[index]), total), index);
    }
}

Ship* CinematicCameraController::DrawSubject() const {
    return _shipIndexes.empty() ? nullptr : _ships[Lot().Pick(_shipIndexes)].Get();
}

CinematicCameraController::ShotPtr CinematicCameraController::DrawShot() const {
    std::vector<ShotPtr> candidates = _cameraSwichActions;
    // At first two shots of weight 0.5 get 50 entries each. After one has run, only the other is
    // left, with 0.5 / 0.5 * 100 = 100 entries, so two registered shots alternate. A single
    // registered shot would leave the draw empty after its first run.
    std::erase(candidates, _previousAction);
    float total = 0;
    for (const ShotPtr& shot : candidates) {
        total += shot->Percentage;
    }
    std::vector<ShotPtr> draw;
    for (const ShotPtr& shot : candidates) {
        draw.insert(draw.end(), EntriesFor(shot->Percentage, total), shot);
    }
    return draw.empty() ? nullptr : Lot().Pick(draw);
}

} // namespace Quorvex
