#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class VirtualCamera;
}

namespace Quorvex {

class Ship;

/// The follow camera: it stays behind one ship and looks at whatever that ship attacks.
class DynamicLookCamera : public SceneSingleton<DynamicLookCamera> {
public:
    /// With no `lookAt` it looks at the followed ship.
    void SetData(Ship& follow, Ship* lookAt);

private:
    void OnFrame() override;

    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Ref<Ship> followShip;
    Engine::Ref<Ship> targetShip;
};

} // namespace Quorvex
