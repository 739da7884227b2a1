#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class BlendListCamera;
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Quorvex {

class Ship;
struct BattleCameraSettings;

/// The automatic camera: while its object is active it cuts from one shot of a random ship to the next, favouring the
/// larger ships.
class CinematicCameraController : public Engine::Component {
public:
    /// A kind of shot.
    struct CameraSwichAction {
        /// Its weight among the others.
        float Percentage = 0;
        /// How many seconds it lasts.
        float WaitTime = 0;
        std::function<void()> Action;
    };
    using ShotPtr = std::shared_ptr<const CameraSwichAction>;

    /// Puts the controller on `object`, with a resting virtual camera under it for each shot.
    static CinematicCameraController& Build(Engine::Object& object, Engine::CameraBrain& brain,
                                            const BattleCameraSettings& settings);

    /// Registers the static and the follow shot, and starts with one of them.
    void Activate();
    /// Starts this shot, or else any but the last one. With no ship about, the view stays as it is.
    void CameraSwich(ShotPtr specific = nullptr);

    // Each takes its subject from the ships that the last `CameraSwich` found.
    void LookAtStaticCameraSetup();
    void FollowCameraSetup();
    void ZoomCameraSetup();
    void DeactivateAllCameras();

private:
    void ListShips();
    Ship* DrawSubject() const;
    ShotPtr DrawShot() const;
    void DeactivateZoomCameras();
    Engine::Routine Coroutine_HoldShot(float seconds);

    Engine::Ref<Engine::CameraBrain> _CameraBrain;
    Engine::Ref<Engine::VirtualCamera> _FollowCamera;
    Engine::Ref<Engine::VirtualCamera> _LookAtStaticCamera;
    std::vector<Engine::Ref<Engine::BlendListCamera>> _ZoomCameras;
    std::size_t _zoomCamIndex = 0;
    std::vector<ShotPtr> _cameraSwichActions;
    ShotPtr _previousAction;
    std::vector<Engine::Ref<Ship>> _ships;
    /// Each index into `_ships` as often as that ship's weight.
    std::vector<std::size_t> _shipIndexes;
    Engine::RoutineHandle _hold;
};

} // namespace Quorvex
