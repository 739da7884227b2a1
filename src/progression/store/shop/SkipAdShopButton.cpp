/*
 * Shows one shop pack's amounts and store price, and starts its purchase on a click by the
 * `StoreID` that `SetData` stored, so `SetData` must run first.
 */
#include "progression/store/shop/SkipAdShopButton.h"

#include "engine/ui/Text.h"
#include "progression/store/purchases/IAPManager.h"

namespace Quorvex {

void SkipAdShopButton::SetData(const ShopItemData& record) {
    _record = record;
    _data = AsOffered(record);
    ShowAmounts(*_CrystalValue, _data.Value, *_WorseCrysatlValue, _data.WorseValue);
    _MoneyPrice->SetText(IAPManager::Instance->GetPrice(_data.StoreID));
}

void SkipAdShopButton::OnPointerClick() {
    IAPManager::Instance->BuyProduct(_data.StoreID);
}

} // namespace Quorvex
