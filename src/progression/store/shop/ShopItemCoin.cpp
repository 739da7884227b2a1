/*
 * Fills a coin tile and sells the pack through the backend. A tap first compares the price with
 * the player's crystals, then asks PlayfabManager to buy by tier; the reward popup and the
 * analytics call wait for the success callback.
 */
#include "progression/store/shop/ShopItemCoin.h"

#include "base/NumberFormat.h"
#include "data/GameDataManager.h"
#include "engine/ui/Text.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/rewards/RewardsPresentation.h"
#include "progression/store/StoreSupport.h"

namespace Quorvex {

void ShopItemCoin::SetData(const ShopItemData& record) {
    _data = record;
    ShowAmounts(*_CoinValue, _data.Value, *_WorseCoinValue, _data.WorseValue);
    _Price->SetText(Base::FormatGeneral(_data.MoneyPrice));
    // Coin tiers count from 1 and the images from 0. Tier 0 would give -1, which keeps the card's
    // first picture.
    ShowTierImage(GameDataManager::Instance->CoinTierImages, _data.Tier - 1);

    ShowSpecialOffer(_data);
    if (_data.IsSpecialOffer) {
        _SpecialOfferText->SetText(_data.SpecialOfferText);
        Localization::DynamicKey(*_SpecialOfferMultiplyerText, _data.SpecialOfferMultiplyer);
    }
    ShowTitle(_data.HasTitle, _data.Title, _data.TitleColor);
}

void ShopItemCoin::OnPointerClick() {
    if (_data.MoneyPrice > static_cast<float>(Customer::Player().Crystals)) {
        Customer::Tell("Error", "Not enough crystals!");
        return;
    }
    // Holds the pack by value and not the tile, so the answer may arrive after the tile is
    // refilled or gone.
    const auto onBought = [pack = _data] {
        if (RewardsPresentation::Instance) {
            RewardsPresentation::Instance->Open(RewardList{std::make_shared<CoinReward>(pack.Value)});
        }
        FirebaseManager::Instance->LogBuyCrystalProduct("Coins_" + pack.Title, static_cast<int>(pack.MoneyPrice));
    };
    PlayfabManager::Instance->BuyCoins(_data.Tier, onBought, [] { Customer::Tell("Error", "Purchase failed!"); });
}

} // namespace Quorvex
