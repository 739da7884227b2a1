/*
 * Drives the battle overlay and passes the player's taps on to the battle, the cameras and manual
 * flight. Taps that change the fight are put off to the next simulation step and test their
 * conditions there, because the state may have changed since the tap. `_battleBegun` divides the
 * screen's life: until it is set, selecting a ship and flying by hand do nothing. Cards are made
 * once for each ship, and later only shown, hidden or highlighted.
 */
#include "battle/hud/CanvasBattleScene.h"

#include "base/NumberFormat.h"
#include "battle/cameras/CameraManager.h"
#include "battle/cameras/FlightController.h"
#include "battle/flow/BattleSceneManager.h"
#include "battle/hud/GameShipInfoUI.h"
#include "battle/hud/SpecialActionButton.h"
#include "core/localization/Localization.h"
#include "data/PersistentData.h"
#include "engine/input/StepLatch.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ships/Ship.h"
#include "ships/components/ShipComponent.h"

#include <set>

namespace Quorvex {
namespace {

/// In a friend challenge the fleet belongs to a temporary record, and so cannot be commanded.
bool IsPlayersOwn(const Ship& ship) {
    return ship.Owner() == PersistentData::Instance->AllPlayerData->PlayerDataPublic;
}

GameShipInfoUI& AddCard(const Engine::Template<GameShipInfoUI>& recipe, Engine::Object& list, Ship& ship,
                        bool isOwner) {
    GameShipInfoUI& card = recipe.Instantiate(&list);
    card.SetSide(isOwner);
    card.SetData(ship);
    return card;
}

/// Components that act together share one button; `shown` collects the names of those groups.
bool NeedsButton(const ShipComponent& component, std::set<std::string>& shown) {
    // A component outside a group gets its button even when disabled. In a group, the first
    // enabled one claims the name and the rest get none: three enabled components that combine by
    // category `A` give one button. `Enabled` is tested first so that a disabled component does
    // not claim the name. Category goes before component name when both flags are set.
    if (!component.CombinedActionByCategory && !component.CombinedActionByComponent) {
        return true;
    }
    const ShipComponentData& data = *component.Data;
    return component.Enabled && shown.insert(component.CombinedActionByCategory ? data.CategoryName : data.Name).second;
}

} // namespace

void CanvasBattleScene::OnStart() {
    ShowCameraName();
    TimerText->SetText(Base::FormatMinutesSeconds(PersistentData::Instance->DataHolder.BattleTime));
}

void CanvasBattleScene::OnDestroy() {
    // The tutorial ends at its fast-forward step, which must not follow the player into the menus.
    Engine::Time::SetScale(1.0f);
}

void CanvasBattleScene::ShowCameraName() {
    _CameraName->SetText(Localization::Format("{0}: {1}", Localization::GetText("Camera"),
                                              CameraManager::Instance->GetCurrentCameraName()));
}

void CanvasBattleScene::Button_CinematicCamera() {
    CameraManager::Instance->SwichCamera();
    ShowCameraName();
}

void CanvasBattleScene::Button_Fastforward() {
    ++fastForwardCounter;
    InitFastforwardButton(-1);
}

void CanvasBattleScene::InitFastforwardButton(int count) {
    if (count >= 0) {
        fastForwardCounter = count;
    }
    // Wraps after the last step: with three steps the counter goes 0, 1, 2 and back to 0.
    if (fastForwardCounter == std::ssize(_FastForwardTimes)) {
        fastForwardCounter = 0;
    }
    const FastForwardData& step = _FastForwardTimes.at(static_cast<std::size_t>(fastForwardCounter));
    // A scale of zero means that time stands still, and choosing a speed must not set it going.
    // The choice is still kept in the counter, where `GetFastForwardTime` finds it.
    if (Engine::Time::Scale() > 0.0f) {
        Engine::Time::SetScale(step.Value);
    }
    _FastForwardButton->SetIcon(step.Icon);
    _FastForwardText->SetText("x" + Base::FormatGeneral(step.Value));
}

float CanvasBattleScene::GetFastForwardTime() const {
    return _FastForwardTimes.at(static_cast<std::size_t>(fastForwardCounter)).Value;
}

void CanvasBattleScene::Button_BeginBattle() {
    Engine::AtNextStep(this, [this] {
        // A second tap may have waited for the same step.
        if (_battleBegun) {
            return;
        }
        BattleSceneManager& battle = *BattleSceneManager::Instance;
        for (const auto& ship : battle.LivingShips()) {
            // A kinematic body does not answer to forces, so each ship is released before it
            // starts to attack.
            ship->Rigidbody->IsKinematic = false;
            ship->StartAttacking();
        }
        BattleButton->SetActive(false);
        battle.BeginBattle();
        _battleBegun = true;
    });
}

// Each ship gets two cards, one for the normal screen and one for the manual flight screen. Only
// the second is kept in `fullControlUIs`, since that list is filtered by the flown ship.
void CanvasBattleScene::ConfigureShipUI(Ship& ship, bool isOwner) {
    AddCard(_GameShipInfoUIPrefab, isOwner ? *PlayerShipUIs : *EnemyShipUIs, ship, isOwner);
    fullControlUIs.emplace_back(isOwner
                                    ? AddCard(_GameShipInfoUIPrefab, *FullControlPlayerShipUIs, ship, true)
                                    : AddCard(_FullControlEnemyShipUIPrefab, *FullControlEnemyShipUIs, ship, false));
}

void CanvasBattleScene::SelectShip(Ship& ship) {
    if (!_battleBegun) {
        return;
    }
    // Selecting a ship that is not the player's own hides the flight button, but leaves the
    // special actions and cards of the earlier selection as they were.
    _FullControlButton->SetActive(IsPlayersOwn(ship));
    if (IsPlayersOwn(ship)) {
        ShowSpecialActions(ship);
        ShowFullControlCards(ship);
    }
}

void CanvasBattleScene::ShowSpecialActions(const Ship& ship) {
    Engine::Object& container = *_SpecialActionsContainer;
    // Removes the old buttons from the end and spares the first child. `DestroyNow` matters,
    // because the loop ends only when the child count really falls.
    while (container.ChildCount() > 1) {
        container.Child(container.ChildCount() - 1).DestroyNow();
    }
    bool hasActions = false;
    std::set<std::string> shown;
    for (ShipComponent* component : ship.Components()) {
        if (component->SpecialAction) {
            hasActions = true;
            if (NeedsButton(*component, shown)) {
                _SpecialActionsButtonPrefab.Instantiate(&container).SetData(*component);
            }
        }
    }
    _SpecialActionsUI->SetActive(hasActions);
}

void CanvasBattleScene::ShowFullControlCards(const Ship& ship) {
    for (const auto& card : fullControlUIs) {
        const Ship* shown = card->Ship.Get();
        // Shows the given ship and those that are not the player's own, and hides cards whose ship
        // is gone. With three own ships and four enemies, all present, five cards remain.
        card->GetObject().SetActive(shown != nullptr && (shown == &ship || !IsPlayersOwn(*shown)));
        if (shown != nullptr && shown == ship.Target.Get()) {
            card->ActivateHighlight();
        }
    }
}

void CanvasBattleScene::Button_FullControll() {
    // The flight starts from where the steps left the ship, not from where a frame showed it.
    Engine::AtNextStep(this, [this] {
        // The selection is read at the step, not at the tap, so a ship destroyed in between is not
        // taken over.
        Ship* ship = BattleSceneManager::Instance->CurrentSelectedShip.Get();
        if (!_battleBegun || ship == nullptr || ship->IsDestroyed()) {
            return;
        }
        _AutoBattleScreen->SetActive(false);
        _FullControlScreen->SetActive(true);
        FlightController::Instance->SetData(*ship);
        InitFastforwardButton(0);
        ShowFullControlCards(*ship);
    });
}

void CanvasBattleScene::Button_ExitFullControl() {
    Engine::AtNextStep(this, [] { FlightController::Instance->Disable(); });
}

// Restores the screens only; the speed stays at the first step, which manual flight chose on
// entry.
void CanvasBattleScene::FullControlDisable() {
    _AutoBattleScreen->SetActive(true);
    _FullControlScreen->SetActive(false);
    // Manual flight changes the camera only after this call.
    PersonalUtility::DelayByFrames([this] { ShowCameraName(); }, 1, *this);
}

void CanvasBattleScene::ShowSpecialActionMessage(const std::string& message) {
    // Every message gets its own text object, so a new one does not overwrite the one before.
    _SpecialActionMessage.Instantiate(_SpecialActionMessageContainer.Get()).SetText(message);
}

} // namespace Quorvex
