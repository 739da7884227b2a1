/*
 * Adds energy equal to the player's maximum as the panel opens, so both ways of closing only have
 * to hide it, one of them after a burst from the reward text to the energy bar's icon.
 */
#include "progression/store/energy/EnergyRewardTutorial.h"

#include "core/display/UICamera.h"
#include "data/GameDataManager.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "progression/rewards/counters/EnergyBarUI.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "progression/rewards/effects/UIEffectsController.h"
#include "progression/store/StoreSupport.h"

namespace Quorvex {

void EnergyRewardTutorial::Open() {
    const int maximum = Customer::Player().MaxEnergy;
    PlayfabManager::Instance->AddEnergy(maximum, static_cast<float>(maximum), false);
    EnergyRewardText->SetText(fmt::format("+{}", maximum));
    GetObject().SetActive(true);
}

void EnergyRewardTutorial::CloseWithEffect() {
    // Without an active bar the burst has no target, and the panel just closes.
    if (const EnergyBarUI* bar = EnergyBarUI::FindActive()) {
        const UICamera& frame = *UICamera::Instance;
        UIEffectsController::Instance->InstantiateBurstEffect(GameDataManager::Instance->EnergyEffectPrefab)
            .Play(frame.LocalPointOf(EnergyRewardText->GetTransform()), frame.LocalPointOf(bar->Icon()));
    }
    // Comes after the burst has read the position of the text on this panel.
    Close();
}

} // namespace Quorvex
