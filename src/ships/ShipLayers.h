#pragma once

#include "engine/scene/Layer.h"

/// The layers by which rays and cameras tell the parts of a ship apart.
namespace Quorvex::ShipLayers {

/// Hull and missile colliders.
inline constexpr Engine::Layer Ship{16};
inline constexpr Engine::Layer Shields{17};
inline constexpr Engine::Layer Outline{18};

} // namespace Quorvex::ShipLayers
