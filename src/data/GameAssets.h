#pragma once

#include "data/records/ConfigurationData.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace Quorvex {

struct ComponentTypeColor {
    FieldType Type = FieldType::Weapon;
    Engine::Color Color;

    void Fields(Base::JsonFields& fields);
};

/// The templates, pictures and colours that many screens share, from catalogue/assets.json. Each text is an asset id.
struct GameAssets {
    std::string OfflineManagerPrefab;
    std::string OnlineManagerPrefab;
    std::string ScrollTextPrefab;
    std::string ShipPrefab;
    std::string UIShipPrefab;
    std::string ExplosionPrefab;
    std::string ShipExplosion;

    std::string CoinImage;
    std::string CrystalImage;
    std::string SkipAdsImage;
    std::string EnergyImage;
    std::string ExperienceImage;
    std::string CoinRewardUI;
    std::string CrystalRewardUI;
    std::string SkipAdsRewardUI;
    std::string ExperienceRewardUI;
    std::string EnergyRewardUI;
    std::string ShipComponentRewardUI;
    std::string EnergyEffectPrefab;
    std::string CoinsEffectPrefab;
    std::string CrystalsEffectPrefab;
    std::string SkipAdsEffectPrefab;
    std::vector<std::string> CrystalTierImages;
    std::vector<std::string> CoinTierImages;
    /// One for each login day.
    std::vector<std::string> DailyLoginRewardIcons;
    std::string GoldMedal;
    std::string SilverMedal;
    std::string BronzeMedal;
    std::vector<AvatarData> Avatars;

    Engine::Color StatPositiveColor;
    Engine::Color StatNegativeColor;
    std::vector<ComponentTypeColor> ComponentTypeColors;

    // Cached star systems hold indices into these lists: only append.
    std::vector<std::string> PlanetsModels;
    std::vector<std::string> Asteroids;
    std::vector<std::string> SkyboxesMaterials;
    std::string Sun;

    void Fields(Base::JsonFields& fields);
};

} // namespace Quorvex
