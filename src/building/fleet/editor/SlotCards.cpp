/*
 * Turns clicks on slots without a ship into visits to the shop or purchases of a slot. Both cards
 * have the editor keep its layout first, because what follows can leave or reload the scene. An
 * unlock passes a local coin check, then a prompt, then the backend, whose reply adds the slot to
 * the player's data.
 */
#include "building/fleet/editor/SlotCards.h"

#include "building/fleet/editor/FleetEditSceneManager.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "core/ui/dialogs/Prompt.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"

namespace Quorvex {
namespace {

PlayerData& Player() {
    return PersistentData::Instance->AllPlayerData->PlayerData;
}

void BuySlot(int price) {
    // The reply may come after the editor is gone. The slot is recorded all the same, but the
    // scene is reloaded just for a living editor.
    PlayfabManager::Instance->BuyShipSlot(price, [editor = FleetEditSceneManager::Instance] {
        Player().ShipSlots.emplace_back();
        if (editor) {
            SceneLoader::ReloadScene();
        }
    });
}

} // namespace

void BuyShipCard::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    FleetEditSceneManager::Instance->KeepLayout();
    FleetEditSceneManager::Instance->BuyShip(SlotIndex);
}

void UnlockShipCard::OnStart() {
    _ButtonPrice->SetText(std::to_string(Price()));
}

int UnlockShipCard::Price() const {
    // An index past the end of the price list makes at() throw.
    return PersistentData::Instance->DataHolder.ShipSlotPrices.at(SlotIndex);
}

void UnlockShipCard::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    FleetEditSceneManager::Instance->KeepLayout();
    const int price = Price();
    const std::string title = Localization::GetText("Unlock Ship Slot");
    if (Player().Coins < price) {
        InfoBox::Instance->Show(title, Localization::GetText("Not enough coins to unlock."));
        return;
    }
    const std::string question = Localization::Format("Spend {0} coins to unlock slot.", price);
    Prompt::Instance->Show(title, question, [price] { BuySlot(price); });
}

} // namespace Quorvex
