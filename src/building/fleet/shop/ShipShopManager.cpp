/*
 * Runs the shop from the list of hulls to the purchase. Starting fills the columns with cards and
 * clicks the first one; a click comes back through SetupUIShip to ShowHull, which makes the ship
 * and, once its data is assigned, frames it and writes its figures. Until then CanClickCard is
 * false, which holds back both the cards and the purchase. Buying goes through the backend, whose
 * callbacks either deliver the ship and open the editor or offer coins.
 */
#include "building/fleet/shop/ShipShopManager.h"

#include "base/NumberFormat.h"
#include "building/fleet/preview/ShipInfoUI.h"
#include "building/fleet/shop/ShipShopCameraManager.h"
#include "building/fleet/shop/ShipShopCard.h"
#include "building/ship/UIShip.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/ui/ClearChildren.h"
#include "core/ui/dialogs/Prompt.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "progression/tutorial/TutorialTaskManager.h"

namespace Quorvex {
namespace {

constexpr int FrameRate = 60;

PersistentData& Data() {
    return *PersistentData::Instance;
}

// The player's list and ActiveShipData share one ship object, so what changes through one is seen
// through the other. The slot refers to it by ID only.
void TakeDelivery(const std::shared_ptr<PlayerShipData>& ship, int slotIndex) {
    AllPlayerData& player = *Data().AllPlayerData;
    player.PlayerDataPublic->PlayerShips.push_back(ship);
    player.PlayerData.ShipSlots.at(slotIndex).AssignedID = ship->UniqueID;
    Data().ActiveShipData = ship;
    if (!TutorialTaskManager::Instance->IsComplete("TutorialBuyShip")) {
        TutorialTaskManager::Instance->CompleteTasks({"TutorialBuyShip", "BuyShipSlot", "EditFleetButton_FirstShip"});
    }
    SceneLoader::LoadScene(SceneNames::ShipEdit);
}

void OfferCoins() {
    // Button_Buy has put the loading screen up, and no scene load follows here that would replace
    // it.
    LoadingScreen::Instance->Close();
    Prompt::Instance->Show(Localization::GetText("Not enough currency!"),
                           Localization::GetText("You don't have enough currency!") + "\n" +
                               Localization::GetText("Visit the shop to buy more?"),
                           [] { SceneLoader::LoadScene(SceneNames::Shop); });
}

} // namespace

void ShipShopManager::OnStart() {
    Engine::Time::SetTargetFrameRate(FrameRate);
    Engine::Time::SetScale(1.0f);
    // Set before the list is made, because listing ends in a click that a card ignores while this
    // is false.
    CanClickCard = true;
    ConfigureList();
    LoadingScreen::Instance->Close();
}

void ShipShopManager::ConfigureList() {
    std::vector<std::shared_ptr<ShipData>> hulls;
    for (const ShipDataHolder& hull : GameDataManager::Instance->ShipTemplates) {
        // Each card gets a copy, so the shared templates are not touched through it.
        hulls.push_back(std::make_shared<ShipData>(hull.Data));
    }
    ListHulls(hulls, *Data().AllPlayerData);
}

void ShipShopManager::ListHulls(const std::vector<std::shared_ptr<ShipData>>& hulls, const AllPlayerData& buyer) {
    for (const auto& container : _ShipsContent) {
        ClearChildren(*container);
    }
    ShipShopCard* first = nullptr;
    for (const auto& hull : hulls) {
        // Size classes count from 1, so a hull of class 1 goes into the column at index 0.
        ShipShopCard& card = _ShipShopCardPrefab.Instantiate(_ShipsContent.at(hull->SizeClass - 1).Get());
        card.SetData(hull, buyer);
        first = first != nullptr ? first : &card;
    }
    if (first != nullptr) {
        // Puts the first hull on show as a player's click would. If that hull is locked, the click
        // does nothing and there is no offer to buy.
        first->OnPointerClick({});
    }
}

void ShipShopManager::SetupUIShip(std::shared_ptr<ShipData> shipData) {
    ShowHull(std::move(shipData), *Data().AllPlayerData, {});
}

void ShipShopManager::ShowHull(std::shared_ptr<ShipData> shipData, const AllPlayerData& buyer,
                               std::function<void(const UIShip&)> onReady) {
    const auto prefab =
        Engine::Assets::Get().LoadNow<Engine::Template<UIShip>>(GameDataManager::Instance->UIShipPrefab);
    UIShip& ship = prefab->Instantiate();
    ShipShopCard::ActiveShip = ship;
    // Cleared before the assignment, which may finish within the call: cleared afterwards, it
    // would undo the callback's true and leave the shop blocked.
    CanClickCard = false;
    ship.AssignShipData(shipData, buyer.PlayerDataPublic,
                        Engine::Guarded(ship, [this, &ship, shipData, onReady = std::move(onReady)] {
                            if (onReady) {
                                onReady(ship);
                            }
                            ShipShopCameraManager::Instance->Init(ship);
                            ActivateShip(shipData);
                            // Comes last, so that nothing can be chosen or bought before the
                            // figures are written.
                            CanClickCard = true;
                        }));
}

void ShipShopManager::ActivateShip(std::shared_ptr<ShipData> shipData) {
    const float slotMass = Data().DataHolder.GetUpgradeStats(shipData->ShipLevel).SlotMass;
    // Every field counts with the same mass: 40 fields of 2.5 make 100.
    _MassStat->SetText(Base::FormatGeneral(slotMass * static_cast<float>(shipData->Fields.size())));
    _GridSizeStat->SetText(fmt::format("{}x{}", shipData->Width, shipData->Height));
    _LevelStat->SetText(std::to_string(shipData->TemplateStats()->LevelUnlock));
    // Moved only here, as the lines above still read it.
    ShowOffer(std::move(shipData));
}

void ShipShopManager::ShowOffer(std::shared_ptr<ShipData> shipData) {
    ActiveShipData = std::move(shipData);
    const TemplateShipStatsData& stats = *ActiveShipData->TemplateStats();
    const float upgrade = Data().DataHolder.GetUpgradeStats(ActiveShipData->ShipLevel).HealthUpgrade;
    // The template's health plus the bonus of the hull's level: 500 and 50 show 550.
    _HealthStat->SetText(Base::FormatGeneral(stats.ShipHealth + upgrade));
    _PriceText->SetText(std::to_string(stats.CoinPrice));
    _InfoUI->SetData(*ActiveShipData);
}

void ShipShopManager::Button_Buy() {
    if (!HasOffer()) {
        return;
    }
    LoadingScreen::Instance->Show(0.0f, {}, true);
    const auto ship = std::make_shared<PlayerShipData>(*ActiveShipData);
    const int price = TutorialActive ? 0 : ActiveShipData->TemplateStats()->CoinPrice;
    // Read now and captured by value, so the ship goes into the slot it was bought for even if the
    // active slot changes before the answer comes.
    const int slotIndex = Data().ActiveSlotIndex;
    PlayfabManager::Instance->BuyShip(
        price, CurrencyType::Coins, ship, slotIndex, [ship, slotIndex] { TakeDelivery(ship, slotIndex); }, OfferCoins);
}

} // namespace Quorvex
