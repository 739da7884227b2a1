/*
 * Runs the shared ship editor on the challenge player's data. Saving applies the working ship to
 * the active record in memory and returns to the challenge fleet, while cancelling returns there
 * without applying it.
 */
#include "building/ship/ShipBuildChallengeManager.h"

#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/ui/Kit.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"
#include "progression/challenge/ChallengeTopBar.h"

namespace Quorvex {

void ShipBuildChallengeManager::BuildScene() {
    auto& editor = Engine::Object::Create("ShipBuildManager").Add<ShipBuildChallengeManager>();
    const ChallengeTopBar::Parts bar = ChallengeTopBar::Build("Ship Editor");
    bar.Back.OnClick.Add(&editor, &ShipBuildChallengeManager::Button_Cancel);
    editor.BuildLayout(bar.Left);

    // Auto-equip is free here, and a level would be bought with real coins for a ship that does not last.
    editor._AutoEquipPriceText->GetObject().SetActive(false);
    // The parent is switched off, not the button, because ShowUpgradeEntry switches the button
    // itself on again whenever a next level exists.
    editor._UpgradeButton->Parent()->SetActive(false);
}

void ShipBuildChallengeManager::OnStart() {
    ChallengeTopBar::Instance->RefreshCurrencyShips();
    const auto& player = PersistentData::Instance->ChallengePlayerData;
    // Without a challenge player there is no challenge fleet to return to, so the way back is the
    // ordinary fleet.
    ShowShip(player, LoadWorkingShip(), player ? SceneNames::FleetEditChallenge : SceneNames::Fleet);
}

void ShipBuildChallengeManager::SaveShipChanges() {
    LoadingScreen::Instance->Show(0.0f, {}, true);
    PersistentData::Instance->ActiveShipData->ApplyChanges();
    SceneLoader::LoadScene(SceneNames::FleetEditChallenge);
}

void ShipBuildChallengeManager::Button_AutoEquip() {
    AutoEquip(*PersistentData::Instance->ChallengePlayerData);
}

void ShipBuildChallengeManager::Button_Cancel() {
    SceneLoader::LoadScene(SceneNames::FleetEditChallenge);
}

} // namespace Quorvex
