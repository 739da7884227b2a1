/*
 * Shows the percentage from the tables, not from the record, and buys the record's product on a
 * tap.
 */
#include "progression/store/shop/ProgressBoost.h"

#include "base/NumberFormat.h"
#include "engine/ui/Text.h"
#include "progression/store/StoreSupport.h"
#include "progression/store/purchases/IAPManager.h"

namespace Quorvex {

void ProgressBoost::SetData(const ProgressBoostShopItemData& record) {
    _data = record;
    // A table value of 25 gives "25%", shown large and also put in place of {0} in the note.
    const std::string percentage = Base::FormatGeneral(Customer::Tables().ProgressBoost) + "%";
    _PercentageTextMain->SetText(percentage);
    _PercentageTextSecondary->SetText(Localization::Format("Rewards Increased by {0}", percentage));
    _MoneyPrice->SetText(IAPManager::Instance->GetPrice(_data.StoreID));
}

void ProgressBoost::OnPointerClick() {
    IAPManager::Instance->BuyProduct(_data.StoreID);
}

} // namespace Quorvex
