/*
 * Fills the tile from its record, with the price as IAPManager gives it, and buys that record's
 * product on a tap; a tap relies on an earlier SetData.
 */
#include "progression/store/shop/MaxEnergyBoost.h"

#include "engine/ui/Text.h"
#include "progression/store/purchases/IAPManager.h"

namespace Quorvex {

void MaxEnergyBoost::SetData(const MaxEnergyBoostItemData& record) {
    _data = record;
    ShowAmounts(*_EnergyValue, _data.EnergyValue, *_WorseEnergyValue, _data.WorseValue);
    _MoneyPrice->SetText(IAPManager::Instance->GetPrice(_data.StoreID));
    ShowTitle(_data.HasTitle, _data.Title, _data.TitleColor);
}

void MaxEnergyBoost::OnPointerClick() {
    IAPManager::Instance->BuyProduct(_data.StoreID);
}

} // namespace Quorvex
