/*
 * Keeps a ship's card in step with its ship and handles taps on it. SetData ties the card to a
 * ship, after which the damage event refreshes the bars and each frame checks for a wreck. A tap
 * picks the ship or, on the enemy card of manual flight, makes it the target; each of the two card
 * types keeps its own static holder of the highlighted card.
 */
#include "battle/hud/GameShipInfoUI.h"

#include "battle/cameras/CameraManager.h"
#include "battle/flow/BattleSceneManager.h"
#include "core/loading/AssetReferenceExtention.h"
#include "core/ui/ThemedButton.h"
#include "core/ui/widgets/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

// A ship may start without a pool, and its bar is then empty instead of the result of a division
// by zero.
float Share(float amount, float total) {
    return total > 0.0f ? amount / total : 0.0f;
}

} // namespace

// Draws the current values at once, as the event fires later. Each call adds a subscription, so
// call it once for a card.
void GameShipInfoUI::SetData(Quorvex::Ship& ship) {
    Ship = ship;
    AssetReferenceExtention::GetAsset<const Engine::Sprite>(
        ship.ShipData->IconSilouette, [this](Engine::SpritePtr icon) { _ShipIcon->SetSprite(std::move(icon)); }, this);
    _ShipName->SetText(Engine::Text::Escape(ship.ShipData->Name));
    OnShipHealthChange();
    ship.OnTakeDamageEvent.Add(this, &GameShipInfoUI::OnShipHealthChange);
}

void GameShipInfoUI::OnShipHealthChange() {
    const Quorvex::Ship& ship = *Ship;
    _HealthFill->SetFill(Share(ship.Health, ship.StartHealth));
    _ArmorFill->SetFill(Share(ship.Armor, ship.StartArmor));
    _ShieldFill->SetFill(Share(ship.Shields, ship.StartShields));
    _MissileDefenceAmmoText->SetText(fmt::format("{}/{}", static_cast<int>(ship.MissileDefenceAmmo),
                                                 static_cast<int>(ship.StartMissileDefenceAmmo)));
}

void GameShipInfoUI::OnFrame() {
    // A ship that no longer exists counts as destroyed.
    _WreckMark->SetActive(!Ship || Ship->IsDestroyed());
}

void GameShipInfoUI::OnClick() {
    BattleSceneManager::Instance->SelectShip(Ship.Get());
    ActivateHighlight();
}

void GameShipInfoUI::ActivateHighlight() {
    TakeHighlight(CurrentActive);
}

void GameShipInfoUI::DeactivateHighlight() {
    ShowHighlight(false);
}

// If the holder is this very card, it is switched off and on again and ends up highlighted.
void GameShipInfoUI::TakeHighlight(Engine::Ref<GameShipInfoUI>& holder) {
    if (holder) {
        holder->DeactivateHighlight();
    }
    ShowHighlight(true);
    holder = this;
}

void GameShipInfoUI::ShowHighlight(bool active) {
    _ShipIcon->Color = active ? _ActiveColor : _InactiveColor;
    _card->SetChosen(active);
}

void FullControlEnemyShipUI::OnClick() {
    // The tap is handled a step later, and the ship may be lost by then.
    if (!Ship || Ship->IsDestroyed()) {
        return;
    }
    BattleSceneManager::Instance->CurrentSelectedShip->SetTarget(Ship.Get());
    CameraManager::Instance->ActivateLookAt();
    ActivateHighlight();
}

} // namespace Quorvex
