/*
 * Shows energy as a figure, a bar and a countdown. OnStart draws it once and then subscribes
 * UpdateEnergy to the event for each elapsed second, while UpdateAllBars redraws the live bars at
 * once after a change.
 */
#include "progression/rewards/counters/EnergyBarUI.h"

#include "base/NumberFormat.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"
#include "progression/store/energy/EnergyBuyPanel.h"

namespace Quorvex {

EnergyBarUI* EnergyBarUI::FindActive() {
    const std::vector<EnergyBarUI*> bars = PersonalUtility::FindComponentsInScene<EnergyBarUI>();
    const auto active = std::ranges::find_if(bars, &EnergyBarUI::IsLive);
    return active != bars.end() ? *active : nullptr;
}

void EnergyBarUI::UpdateAllBars() {
    for (EnergyBarUI* bar : PersonalUtility::FindComponentsInScene<EnergyBarUI>()) {
        if (bar->IsLive()) {
            bar->UpdateEnergy();
        }
    }
}

void EnergyBarUI::UpdateEnergy() {
    const PersistentData& data = *PersistentData::Instance;
    const PlayerData& player = data.AllPlayerData->PlayerData;
    _EnergyText->SetText(fmt::format("{}/{}", player.Energy, player.MaxEnergy));

    const bool refilling = player.MaxEnergy > player.Energy;
    // With 3 of 10 the bar fills to 0.3. At or above the maximum, say 12 of 10, it is simply full,
    // and a maximum of 0 with no energy never reaches the division.
    _FillBar->FillAmount = refilling ? static_cast<float>(player.Energy) / static_cast<float>(player.MaxEnergy) : 1.0f;
    if (refilling) {
        // An interval of 300 seconds with 120 elapsed shows the remaining 180.
        _TimerText->SetText(
            Base::FormatMinutesSeconds(data.DataHolder.EnergyIncreaseTime - data.CurrentEnergyElapsedTime));
    }
    _TimerText->GetObject().SetActive(refilling);
}

void EnergyBarUI::OnStart() {
    UpdateEnergy();
    PersistentData::Instance->OnEnergySecondElapsed.Add(this, &EnergyBarUI::UpdateEnergy);
}

void EnergyBarUI::OnPointerClick() {
    const PersistentData& data = *PersistentData::Instance;
    // Having exactly the cost of one battle is enough, so the store stays shut then.
    if (data.AllPlayerData->PlayerData.Energy < data.DataHolder.EnergyForOneBattle) {
        EnergyBuyPanel::Instance->Open();
    }
}

} // namespace Quorvex
