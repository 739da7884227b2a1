#include "progression/store/shop/ShopItemCrystals.h"

#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "engine/ui/Text.h"
#include "progression/store/purchases/IAPManager.h"

namespace Quorvex {

void ShopItemCrystals::SetData(const ShopItemData& record) {
    _record = record;
    _data = AsOffered(record);
    ShowAmounts(*_CrystalValue, _data.Value, *_WorseCrysatlValue, _data.WorseValue);
    _MoneyPrice->SetText(IAPManager::Instance->GetPrice(_data.StoreID));
    ShowTierImage(GameDataManager::Instance->CrystalTierImages, _data.Tier);

    ShowSpecialOffer(_data);
    if (_data.IsSpecialOffer) {
        Localization::DynamicKey(*_SpecialOfferText, _data.SpecialOfferText);
        _SpecialOfferMultiplyerText->SetText(_data.SpecialOfferMultiplyer);
    }
    ShowTitle(_data.HasTitle, _data.Title, _data.TitleColor);
    _TitleText->Color = ColorOf(_data.TitleTextColor);
}

void ShopItemCrystals::OnPointerClick() {
    IAPManager::Instance->BuyProduct(_data.StoreID);
}

} // namespace Quorvex
