#pragma once

#include "ships/hulls/HullRecipe.h"
#include "ships/models/HullShape.h"

namespace Quorvex {

struct ShipData;

/// Lofts, plates and shades a recipe that `HullLibrary` has checked, and gives each slot of `hull` a socket.
HullShape BuildHull(const HullRecipe& recipe, const HullStyle& style, const ShipData& hull);

/// How high the bare hull is at this x and z; nothing beside it.
std::optional<float> DeckHeight(const HullShape& shape, Engine::Vector3 place);

} // namespace Quorvex
