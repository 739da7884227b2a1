#pragma once

#include "core/framework/SceneSingleton.h"

#include <string>

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Quorvex {

class BattleCamera;
class CinematicCameraController;
class DynamicLookCamera;
class Ship;

/// Chooses which of the battle's four camera set-ups is live, and selects the ship that the player taps.
class CameraManager : public SceneSingleton<CameraManager> {
public:
    /// Adds the real camera and every set-up to the scene that is being built. The orbit camera is live.
    static CameraManager& Build();

    /// The orbit camera.
    void ActivateManualCamera();
    /// The follow camera.
    void ActivateLookAt();
    void ActivateFlyFollow();
    void ActivateCinematic();
    /// Points the active set-up at the ship.
    void SelectShip(Ship& ship);

    /// Goes on from orbit to follow, cinematic and orbit again, and gives the new name in the player's language.
    std::string SwichCamera();
    std::string GetCurrentCameraName() const;

private:
    void OnFrame() override;

    void DeactivateEverything();
    void BlendTo(const Engine::Component& setUp);
    /// False when none is selected.
    bool PointAtSelectedShip();

    Engine::Ref<Engine::Camera> _Cam;
    Engine::Ref<Engine::CameraBrain> _CameraBrain;
    Engine::Ref<BattleCamera> _ManualObj;
    Engine::Ref<CinematicCameraController> _CinematicObj;
    Engine::Ref<DynamicLookCamera> _LookAtObj;
    Engine::Ref<Engine::VirtualCamera> FlyFollowCamera;
};

} // namespace Quorvex
