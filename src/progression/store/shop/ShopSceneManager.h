#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Quorvex {

class MaxEnergyBoost;
class ProgressBoost;
class ShopItemCoin;
class ShopItemCrystals;
class SkipAdShopButton;

/// The shop. When its scene starts it fills three rows with tiles from the balancing tables: offers and gifts,
/// crystals, and coins.
class ShopSceneManager : public Engine::Component {
public:
    static void BuildScene();

private:
    void OnStart() override;
    void CreateSpecialOffers();

    Engine::Ref<Engine::Object> _MainCanvas;
    Engine::Ref<Engine::Object> _CrystalsContainer;
    Engine::Template<ShopItemCrystals> _CrystalsItemPrefab;
    Engine::Ref<Engine::Object> _CoinsContainer;
    Engine::Template<ShopItemCoin> _CoinsItemPrefab;
    Engine::Template<SkipAdShopButton> _SkipAdsItemPrefab;
    Engine::Ref<Engine::Object> _SpecialOffersContainer;
    Engine::Template<MaxEnergyBoost> MaxEnergyBoostPrefab;
    Engine::Template<ProgressBoost> ProgressBoostPrefab;
    Engine::Ref<Engine::Object> _DailyButton;
    Engine::Ref<Engine::Object> _RewardedVideoButton;
    /// What stays in the row of offers when it is filled.
    std::vector<Engine::Ref<Engine::Object>> _SpecialOfferDontDestroy;
    /// Says why the prices read "??".
    Engine::Ref<Engine::Object> _noStoreNote;
};

} // namespace Quorvex
