#pragma once

#include "ships/models/HullShape.h"

namespace Quorvex {

struct ShipData;

/// Lofts a hull that fills the record's `ModelBounds`.
HullShape LoftHull(const ShipData& hull);

} // namespace Quorvex
