/*
 * Shows one hull as a card and turns a click into a change of the hull on show. The chosen card
 * and the ship on show are static, so they are shared by all cards, and at most one card is
 * marked. The shop makes the ship and sets the shared reference to it; the card that loses the
 * choice destroys it.
 */
#include "building/fleet/shop/ShipShopCard.h"

#include "building/fleet/shop/ShipShopManager.h"
#include "building/ship/SlotLook.h"
#include "building/ship/UIShip.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "data/records/AllPlayerData.h"
#include "data/records/DataHolder.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvex {

void ShipShopCard::SetData(std::shared_ptr<Quorvex::ShipData> data, const AllPlayerData& allPlayerData) {
    ShipData = std::move(data);
    const TemplateShipStatsData& stats = *ShipData->TemplateStats();
    SlotLook::LoadIcon(*_Icon, ShipData->Icon);
    _NameObj->SetText(ShipData->Name);
    _PriceText->SetText(std::to_string(stats.CoinPrice));
    _CPText->SetText(Localization::Format("CP: {0}", ShipData->CommandPoints()));

    // Reaching the level is enough: a hull that unlocks at 5 is locked at 4 and open at 5. Nothing
    // here lifts the lock again, so each hull needs a fresh card.
    if (allPlayerData.PlayerDataPublic->Level < stats.LevelUnlock) {
        _LockObject->SetActive(true);
        // The lock covers the command points, which keep their room so that the lines above stay where they are.
        _CPText->GetObject().Add<Engine::CanvasGroup>().Alpha = 0.0f;
        Paint(_LockedColor);
        isLocked = true;
        _LockText->SetText(Localization::Format("UNLOCKS AT LEVEL {0}", stats.LevelUnlock));
        _Icon->Color = Theme::DimText.WithAlpha(0.5f);
        _NameObj->Color = _PriceText->Color = Theme::DimText;
        _Frame->SetEnabled(false);
    }
}

void ShipShopCard::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    if (isLocked || !ShipShopManager::Instance->CanClickCard) {
        return;
    }
    // This has to come before the new ship is set up, because Deactivate destroys whatever
    // ActiveShip refers to.
    if (CurrentActive) {
        CurrentActive->Deactivate();
    }
    ShipShopManager::Instance->SetupUIShip(ShipData);
    CurrentActive = this;
    Activate();
}

void ShipShopCard::Activate() {
    Paint(_SelectedColor);
    _Frame->SetChosen(true);
}

void ShipShopCard::Deactivate() {
    if (ActiveShip) {
        ActiveShip->DestroyOverlays();
        ActiveShip->GetObject().DestroyNow();
    }
    Paint(_DeselectedColor);
    _Frame->SetChosen(false);
}

void ShipShopCard::Paint(Engine::Color color) {
    _ShipBackground->Color = _ShipForeground->Color = color;
}

} // namespace Quorvex
