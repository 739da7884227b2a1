/*
 * Fills and shows the level-up popup. `Open` reads the stored level, which must already be the new
 * one, grants the energy and decides which optional lines appear before the screen turns visible.
 * Those lines also switch on highlights elsewhere in the interface. Closing only hides the screen,
 * with or without a burst that flies to the energy bar, because the gift was granted on opening.
 */
#include "progression/rewards/LevelUpScreen.h"

#include "core/audio/AudioContoller.h"
#include "core/display/UICamera.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "progression/rewards/counters/EnergyBarUI.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "progression/rewards/effects/UIEffectsController.h"
#include "progression/tutorial/HighlightsManager.h"

namespace Quorvex {

void LevelUpScreen::Open() {
    const PersistentData& data = *PersistentData::Instance;
    const int level = data.AllPlayerData->PlayerDataPublic->Level;
    const int gift = data.DataHolder.EnergyForOneBattle;

    ShowResearch(level);
    PlayfabManager::Instance->AddEnergy(gift, static_cast<float>(data.AllPlayerData->PlayerData.MaxEnergy), false);
    EnergyRewardText->SetText(fmt::format("+{}", gift));
    ShowCommandPoints(level);
    _levelText->SetText(std::to_string(level));
    // Comes after the texts are filled, so the screen doesn't appear with those of an earlier
    // level.
    GetObject().SetActive(true);
    AudioContoller::Instance->PlaySFX(Engine::Assets::Get().LoadNow<const Engine::AudioClip>("LevelUp"), 1.0f);
}

// Both end points are taken while the screen is still active, and it is hidden afterwards. Without
// an active energy bar there is no target, so the screen just closes.
void LevelUpScreen::CloseWithEffect() {
    if (const EnergyBarUI* bar = EnergyBarUI::FindActive()) {
        const UICamera& frame = *UICamera::Instance;
        UIEffectsController::Instance->InstantiateBurstEffect(GameDataManager::Instance->EnergyEffectPrefab)
            .Play(frame.LocalPointOf(EnergyRewardText->GetTransform()), frame.LocalPointOf(bar->Icon()));
    }
    GetObject().SetActive(false);
}

void LevelUpScreen::ShowResearch(int level) {
    const bool hasNew = std::ranges::any_of(GameDataManager::Instance->ShipComponents,
                                            [level](const auto& component) { return component.Level >= level; });
    NewResearchText->SetActive(hasNew);
    if (hasNew) {
        // Uses the same id as the badge that `BuildMainNavigation` puts on the research tab.
        HighlightsManager::Instance->Activate(HighlightsIDs::ResearchTab);
    }
}

// The table is asked with the level less one, so reaching level 3 compares the entries for 2 and
// 1. If they are equal, the whole group is hidden.
void LevelUpScreen::ShowCommandPoints(int level) {
    const DataHolder& tables = PersistentData::Instance->DataHolder;
    const int points = tables.GetCommandPoints(level - 1);
    const bool hasMore = tables.GetCommandPoints(level - 2) < points;
    CommandPointsGroup->SetActive(hasMore);
    if (hasMore) {
        // Shows the new total and not the gain: going from 8 to 10 reads 10.
        CPText->SetText(std::to_string(points));
        HighlightsManager::Instance->Activate(HighlightsIDs::CommandPoints);
    }
}

} // namespace Quorvex
