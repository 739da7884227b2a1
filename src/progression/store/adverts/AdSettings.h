/*
 * Plain data for the advert settings, nested as provider, then unit type, then platform, which is
 * the order in which AdManager::GetUnitID searches it.
 */
#pragma once

#include "base/JsonFields.h"

#include <string>
#include <vector>

namespace Quorvex {

/// Only `AdMob` is implemented.
enum class AdProvider { AdMob, FurtherNetwork, Facebook };
ENUM_NAMES(AdProvider, AdMob, FurtherNetwork, Facebook)

enum class AdUnitType { Banner, Interstitial, RewardedVideo };
ENUM_NAMES(AdUnitType, Banner, Interstitial, RewardedVideo)

struct UnitID {
    // Compared with the service's RunningPlatform(); a platform without an entry gets no id.
    std::string Platform;
    std::string ID;

    JSON_FIELDS(Platform, ID)
};

struct AdUnitData {
    // The type needs its namespace because the member of the same name hides it inside the struct.
    Quorvex::AdUnitType AdUnitType = AdUnitType::Banner;
    std::vector<UnitID> UnitIDs;
    std::string TestingUnitID;

    JSON_FIELDS(AdUnitType, UnitIDs, TestingUnitID)
};

struct AdProviderData {
    Quorvex::AdProvider AdProvider = AdProvider::AdMob;
    std::vector<AdUnitData> AdUnits;

    JSON_FIELDS(AdProvider, AdUnits)
};

/// What content/store/adverts.json sets on the `AdManager`.
struct AdSettings {
    std::vector<AdProviderData> AdProviderUnits;
    bool TestMode = false;
    bool TestModeOverrideRemovedAds = false;
    // With 2, two requests are passed over after each interstitial shown; with 0, none.
    int InterstitialShowCounterInitialCount = 0;

    JSON_FIELDS(AdProviderUnits, TestMode, TestModeOverrideRemovedAds, InterstitialShowCounterInitialCount)
};

} // namespace Quorvex
