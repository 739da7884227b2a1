/*
 * Shows a currency balance in shortened form. Refresh reads the balance anew from PersistentData
 * and the counters subscribe to no event here, so code that changes a balance has to call
 * RefreshAll for the open counters to follow.
 */
#include "progression/rewards/counters/CurrencyUI.h"

#include "base/NumberFormat.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"

namespace Quorvex {

std::string CurrencyUI::FormatAmount(int amount) {
    constexpr float Thousand = 1'000.0f;
    constexpr float Million = 1'000'000.0f;
    const auto value = static_cast<float>(amount);
    // Millions are tested first, since they would pass the thousands test too: 2,500,000 gives 2.5
    // and an m, 1,250 gives 1.25 and a k.
    if (value >= Million) {
        return Base::FormatN2(value / Million) + "m";
    }
    if (value >= Thousand) {
        return Base::FormatN2(value / Thousand) + "k";
    }
    return Base::FormatGeneral(value);
}

std::vector<CurrencyUI*> CurrencyUI::FindActive(CurrencyType currency) {
    std::vector<CurrencyUI*> counters = PersonalUtility::FindComponentsInScene<CurrencyUI>();
    std::erase_if(counters, [currency](const CurrencyUI* counter) {
        // The search can return counters that are not live, so they are dropped here along with
        // those of the other currency.
        return !counter->IsLive() || counter->_Currency != currency;
    });
    return counters;
}

void CurrencyUI::RefreshAll() {
    for (CurrencyUI* counter : PersonalUtility::FindComponentsInScene<CurrencyUI>()) {
        if (counter->IsLive()) {
            counter->Refresh();
        }
    }
}

void CurrencyUI::Refresh() {
    ShowText(FormatAmount(PersistentData::Instance->AllPlayerData->PlayerData.GetCurrency(_Currency)));
}

void CurrencyUI::ShowText(std::string_view text) {
    _Value->SetText(text);
}

} // namespace Quorvex
