/*
 * Shows a money pack as it would be sold now and buys it on a tap.
 */
#include "progression/store/shop/PackTile.h"

#include "engine/ui/Text.h"
#include "progression/store/purchases/IAPManager.h"

namespace Quorvex {

void PackTile::SetData(const ShopItemData& record) {
    // Refresh needs the untouched record: the offered copy may already be marked as special, and
    // AsOffered would then never take the first-purchase offer off.
    _record = record;
    _data = AsOffered(record);
    ShowAmounts(*_CrystalValue, _data.Value, *_WorseCrysatlValue, _data.WorseValue);
    _MoneyPrice->SetText(IAPManager::Instance->GetPrice(_data.StoreID));
    ShowExtras();
}

void PackTile::OnPointerClick() {
    IAPManager::Instance->BuyProduct(_data.StoreID);
}

} // namespace Quorvex
