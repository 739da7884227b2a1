#pragma once

#include "base/JsonFields.h"
#include "data/records/Enums.h"

namespace Quorvex {

/// One damage or repair entry. Weapons pass lists of them, which the receiver applies in order.
struct DamageData {
    Stats Type = Stats::Power;
    /// The weapon's damage per second; only shown.
    float Dps = 0;
    /// The amount that one hit applies.
    float BulletDamage = 0;

    JSON_FIELDS(Type, Dps, BulletDamage)
};

} // namespace Quorvex
