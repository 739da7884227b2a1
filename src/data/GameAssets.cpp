/*
 * Connects the members of the asset structs to the JSON code, one Fields function for each struct.
 * A member added to either struct has to be named here too, since nothing else in these functions
 * ties it to the file.
 */
#include "data/GameAssets.h"

#include "engine/math/ColorJson.h"

namespace Quorvex {

void ComponentTypeColor::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, Type, Color);
}

void GameAssets::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, OfflineManagerPrefab, OnlineManagerPrefab, ScrollTextPrefab, ShipPrefab, UIShipPrefab,
                 ExplosionPrefab, ShipExplosion);
    JSON_MEMBERS(fields, CoinImage, CrystalImage, SkipAdsImage, EnergyImage, ExperienceImage, CoinRewardUI,
                 CrystalRewardUI, SkipAdsRewardUI, ExperienceRewardUI, EnergyRewardUI, ShipComponentRewardUI,
                 EnergyEffectPrefab, CoinsEffectPrefab, CrystalsEffectPrefab, SkipAdsEffectPrefab, CrystalTierImages,
                 CoinTierImages, DailyLoginRewardIcons, GoldMedal, SilverMedal, BronzeMedal, Avatars);
    // Each element of ComponentTypeColors is described in turn by ComponentTypeColor::Fields.
    JSON_MEMBERS(fields, StatPositiveColor, StatNegativeColor, ComponentTypeColors);
    JSON_MEMBERS(fields, PlanetsModels, Asteroids, SkyboxesMaterials, Sun);
}

} // namespace Quorvex
