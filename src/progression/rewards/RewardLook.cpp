/*
 * Looks up the asset ids for a kind of reward in the game's shared assets. The fields are filled
 * in the order template, image, effect, and those left out stay empty.
 */
#include "progression/rewards/RewardLook.h"

#include "data/GameDataManager.h"

namespace Quorvex {

RewardLook RewardLook::Of(RewardType type) {
    const GameAssets& assets = *GameDataManager::Instance;
    switch (type) {
    case RewardType::Coin:
        return {assets.CoinRewardUI, assets.CoinImage, assets.CoinsEffectPrefab};
    case RewardType::Crystal:
        return {assets.CrystalRewardUI, assets.CrystalImage, assets.CrystalsEffectPrefab};
    case RewardType::Experience:
        // Has no effect id, so experience gets no fly effect.
        return {assets.ExperienceRewardUI, assets.ExperienceImage};
    case RewardType::Energy:
        return {assets.EnergyRewardUI, assets.EnergyImage, assets.EnergyEffectPrefab};
    case RewardType::SkipAds:
        return {assets.SkipAdsRewardUI, assets.SkipAdsImage, assets.SkipAdsEffectPrefab};
    case RewardType::ShipComponent:
        // Has no image here, because a component brings its own icon.
        return {assets.ShipComponentRewardUI};
    case RewardType::SpecialPoints:
        break;
    }
    // Reached by special points and by a value outside the enum: all three ids are empty.
    return {};
}

} // namespace Quorvex
