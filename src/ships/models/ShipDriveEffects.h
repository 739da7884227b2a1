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
    /// The flame and the glow at every nozzle take the side's colour from now on, whatever the drive; its sizes
    /// stay the drive's own.
    void SetSideColor(Engine::Color color);

    /// Where drives attach their flashes.
    Engine::Ref<Engine::Transform> FTLDrivePoint;
    std::vector<Engine::Ref<Engine::Transform>> DriveEffectTransforms;
    std::vector<Engine::Ref<Engine::TrailRenderer>> Trails;
    /// For a ship without a thruster.
    DrivePlume DefaultEffect;

private:
    void PaintSide() const;

    bool _hasEffects = false;
    std::optional<Engine::Color> _sideColor;
};

} // namespace Quorvex
