#pragma once

#include "base/JsonFields.h"

#include <vector>

namespace Quorvex {

/// One grant: amounts to add to the player, never totals.
struct AllRewardsData {
    int Coins = 0;
    int Crystals = 0;
    int Experience = 0;
    int Energy = 0;
    int ArenaEnergy = 0;
    int SkipAds = 0;
    /// Component ids; one may occur twice.
    std::vector<int> ShipComponentItems;

    JSON_FIELDS(Coins, Crystals, Experience, Energy, ArenaEnergy, SkipAds, ShipComponentItems)
};

} // namespace Quorvex
