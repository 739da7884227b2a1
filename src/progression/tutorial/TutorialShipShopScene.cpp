#include "progression/tutorial/TutorialShipShopScene.h"

#include "data/PersistentData.h"

namespace Quorvex {

void TutorialShipShopScene::OnStart() {
    // TODO(connect): ShipShopManager::Instance->TutorialActive = false, then ShowBuyButtonsFor(the shop's active ship)
}

void TutorialShipShopScene::ShowBuyButtonsFor(const ShipData* activeShip) {
    if (activeShip == nullptr) {
        return;
    }
    const PersistentData& data = *PersistentData::Instance;
    const TemplateShipStatsData* stats = data.DataHolder.FindTemplateStats(activeShip->TemplateID);
    const bool unlocked = stats != nullptr && data.AllPlayerData->PlayerDataPublic->Level >= stats->LevelUnlock;
    _BuyShipButton1->SetActive(unlocked);
    _BuyShipButton2->SetActive(unlocked);
}

} // namespace Quorvex
