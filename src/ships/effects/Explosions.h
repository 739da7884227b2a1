#pragma once

#include "base/Vector.h"

#include <string>

/// The explosions of ships: templates of an effect with its sound, which remove themselves.
namespace Quorvex::Explosions {

/// Adds those of `ShipTuning` to the run's assets.
void Register();
void Spawn(const std::string& assetId, Vector3 position, float scale = 1);

} // namespace Quorvex::Explosions
