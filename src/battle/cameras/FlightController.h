#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Joystick;
}

namespace Quorvex {

class Ship;

/// Lets the player fly one ship with an on-screen joystick while its own steering rests.
class FlightController : public SceneSingleton<FlightController> {
public:
    /// Adds the controller to the scene that is being built, and its joystick to the bottom left of that screen.
    static FlightController& Build(Engine::Object& fullControlScreen);

    /// Starts flying the ship.
    void SetData(Ship& ship);
    /// Hands the ship back to its steering, and returns to the usual screen and the orbit camera.
    void Disable();

    /// A ship is being flown.
    bool Enabled = false;

private:
    void OnPhysicsStep() override;

    void RollTowards(float degrees);
    void LevelOut();

    Engine::Ref<Engine::Joystick> _Joystick;
    Engine::Ref<Ship> _ship;
    Engine::Ref<Engine::Transform> _Ship;
    /// The ship's model, which rolls.
    Engine::Ref<Engine::Transform> _ShipChild;
    /// The yaw pivot, and the pitch pivot that hangs under it.
    Engine::Ref<Engine::Transform> _XTransform;
    Engine::Ref<Engine::Transform> _YTransform;
};

} // namespace Quorvex
