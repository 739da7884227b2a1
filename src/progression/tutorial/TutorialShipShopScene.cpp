/*
 * Clears the shop's tutorial flag, then sets both buy buttons together from one comparison of the
 * player's level with the active hull's unlock level.
 */
#include "progression/tutorial/TutorialShipShopScene.h"

#include "building/fleet/shop/ShipShopManager.h"
#include "data/PersistentData.h"

namespace Quorvex {

void TutorialShipShopScene::OnStart() {
    ShipShopManager::Instance->TutorialActive = false;
    ShowBuyButtonsFor(ShipShopManager::Instance->ActiveShipData.get());
}

void TutorialShipShopScene::ShowBuyButtonsFor(const ShipData* activeShip) {
    if (activeShip == nullptr) {
        return;
    }
    const PersistentData& data = *PersistentData::Instance;
    const TemplateShipStatsData* stats = data.DataHolder.FindTemplateStats(activeShip->TemplateID);
    // With `LevelUnlock` 3, level 2 hides both buttons and level 3 shows them; a template without
    // stats hides them too.
    const bool unlocked = stats != nullptr && data.AllPlayerData->PlayerDataPublic->Level >= stats->LevelUnlock;
    _BuyShipButton1->SetActive(unlocked);
    _BuyShipButton2->SetActive(unlocked);
}

} // namespace Quorvex
