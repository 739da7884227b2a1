/*
 * Sells ships to the challenge player, working on ChallengePlayerData and the ShipsBudget of
 * ChallengeManager. ConfigureList offers the challenge's templates, SetupUIShip shows a chosen
 * hull and passes ShowEquipment on to fill in its figures, and ActivateShip makes it the offer
 * that Button_Buy acts on. A purchase changes the player's ships, the active slot, the active
 * record and the budget in memory, then goes to the challenge fleet editor. The challenge player
 * must exist before any of this runs.
 */
#include "building/fleet/shop/ShipShopManager_Challenge.h"

#include "base/NumberFormat.h"
#include "building/ship/UIShip.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/challenge/ChallengeTopBar.h"

namespace Quorvex {
namespace {

AllPlayerData& ChallengePlayer() {
    return *PersistentData::Instance->ChallengePlayerData;
}

// Numbers a new ship by counting the owned ships of the same size class: with two owned, the next
// is MK3. An owned ship whose template cannot be found is not counted.
std::string NameOfNext(const ShipData& hull) {
    const auto sameClass = [&hull](const std::shared_ptr<PlayerShipData>& owned) {
        const ShipData* ownedHull = GameDataManager::Instance->FindTemplate(owned->TemplateID);
        return ownedHull != nullptr && ownedHull->SizeClass == hull.SizeClass;
    };
    const auto owned = std::ranges::count_if(ChallengePlayer().PlayerDataPublic->PlayerShips, sameClass);
    return fmt::format("{} MK{}", Localization::GetText(hull.SizeName), owned + 1);
}

} // namespace

void ShipShopManager_Challenge::OnStart() {
    ShipShopManager::OnStart();
    ChallengeTopBar::Instance->RefreshCurrencyShips();
}

void ShipShopManager_Challenge::ConfigureList() {
    ListHulls(ChallengeManager::Instance->ShipTemplates, ChallengePlayer());
}

void ShipShopManager_Challenge::SetupUIShip(std::shared_ptr<ShipData> shipData) {
    ShowHull(std::move(shipData), ChallengePlayer(), [this](const UIShip& ship) { ShowEquipment(ship); });
}

void ShipShopManager_Challenge::ShowEquipment(const UIShip& ship) {
    constexpr float Percent = 100.0f;
    _BallisticStat->SetText(Base::FormatN0(ship.BallisticDamage));
    _EnergyStat->SetText(Base::FormatN0(ship.EnergyDamage));
    _MissileStat->SetText(Base::FormatN0(ship.MissileDamage));
    _ArmorStat->SetText(Base::FormatN0(ship.Armor));
    _ShieldsStat->SetText(Base::FormatN0(ship.Shields));
    _AntiMissileStat->SetText(Base::FormatN0(ship.MissileDefenceAmmo));
    // EvasionChance is a fraction, so 0.125 is shown as 12.5 percent.
    _EvasionStat->SetText(Base::FormatN2(ship.EvasionChance() * Percent) + "%");
}

void ShipShopManager_Challenge::ActivateShip(std::shared_ptr<ShipData> shipData) {
    ShowOffer(std::move(shipData));
}

void ShipShopManager_Challenge::Button_Buy() {
    if (!HasOffer()) {
        return;
    }
    const auto ship = std::make_shared<PlayerShipData>(*ActiveShipData);
    // The name is worked out before the ship joins PlayerShips, otherwise the ship would count
    // itself and skip a number.
    ship->Name = NameOfNext(*ActiveShipData);

    const int price = ActiveShipData->TemplateStats()->CoinPrice;
    // A reference, so that the subtraction below reaches the manager's own budget. A price equal
    // to the budget is still accepted and leaves 0.
    int& budget = ChallengeManager::Instance->ShipsBudget;
    if (budget < price) {
        InfoBox::Instance->Show(Localization::GetText("Not enough currency."),
                                Localization::GetText("You don't have enough currency!"));
        return;
    }
    PersistentData& data = *PersistentData::Instance;
    ChallengePlayer().PlayerDataPublic->PlayerShips.push_back(ship);
    ChallengePlayer().PlayerData.ShipSlots.at(data.ActiveSlotIndex).AssignedID = ship->UniqueID;
    // The new ship becomes the active record, which is the one the ship editor loads.
    data.ActiveShipData = ship;
    budget -= price;
    ChallengeTopBar::Instance->RefreshCurrencyShips();
    SceneLoader::LoadScene(SceneNames::FleetEditChallenge);
}

void ShipShopManager_Challenge::Button_Back() {
    SceneLoader::LoadScene(SceneNames::FleetEditChallenge);
}

} // namespace Quorvex
