#pragma once

#include "engine/scene/Component.h"
#include "ships/effects/DrivePlume.h"

#include <optional>

namespace Engine {
class TrailRenderer;
}

namespace Quorvex {

/// The places on a model where its engines burn and its trails start.
class ShipDriveEffects : public Engine::Component {
public:
    /// Replaces the flame at every mount.
    void SetEffects(const DrivePlume& effect);
    void SetDefaultEffect() { SetEffects(DefaultEffect); }
    bool HasEffects() const { return _hasEffects; }
    /// The glow at every nozzle takes the side's colour from now on; the flames keep their drive's.
    void SetGlowColor(Engine::Color color);

    /// Where drives attach their flashes.
    Engine::Ref<Engine::Transform> FTLDrivePoint;
    std::vector<Engine::Ref<Engine::Transform>> DriveEffectTransforms;
    std::vector<Engine::Ref<Engine::TrailRenderer>> Trails;
    /// For a ship without a thruster.
    DrivePlume DefaultEffect;

private:
    void PaintGlows() const;

    bool _hasEffects = false;
    std::optional<Engine::Color> _glowColor;
};

} // namespace Quorvex
