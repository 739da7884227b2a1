/*
 * Runs the fleet editor for a friend challenge, on the challenge player instead of the account's
 * own. `BuildScene` takes that player from `PersistentData` and adds a main button whose label
 * depends on whether this is an answer. Rebuilding, selling and opening other scenes reuse the
 * base class's steps, while prices count against the budget in `ChallengeManager`. `Button_Next`
 * stores the layout, checks the ships and then either starts the battle or sends the request.
 */
#include "building/fleet/editor/FleetEditSceneChallengeManager.h"

#include "battle/modes/BattleChallengeSceneManager.h"
#include "building/fleet/editor/FleetGrid.h"
#include "building/fleet/editor/UIShipCard.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/dialogs/InfoBox.h"
#include "core/ui/dialogs/Prompt.h"
#include "data/PersistentData.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/challenge/ChallengeTopBar.h"
#include "progression/quests/QuestManager.h"

namespace Quorvex {
namespace {

PersistentData& Data() {
    return *PersistentData::Instance;
}

/// A message box goes with its scene, and this one is about to be left.
Engine::Routine Coroutine_AnnounceSent() {
    const auto announce = [] { PlayfabManager::ShowMessage("Challenge", "Challenge request send successfully!"); };
    const Engine::Ref<InfoBox> box = InfoBox::Instance;
    announce();
    // Waits until the box of the old scene is gone and another one exists, then shows the message
    // again there.
    while (box || !InfoBox::Instance) {
        co_await Engine::NextFrame();
    }
    announce();
}

void OnChallengeSent() {
    // Started on `PersistentData` and not on the editor, because the routine has to go on after
    // the editor's scene has ended.
    Data().StartRoutine(Coroutine_AnnounceSent());
    QuestManager::UpdateEvent(QuestEventName::ChallengeSent);
    if (ChallengeManager::Instance) {
        ChallengeManager::Instance->CancelChallenge();
    }
}

} // namespace

void FleetEditSceneChallengeManager::BuildScene() {
    auto& editor = Engine::Object::Create("FleetEditSceneManager").Add<FleetEditSceneChallengeManager>();
    editor._ChallengeGameMode = BattleSceneManager::TemplateOf<BattleChallengeSceneManager>();
    // Has to be set before `OnStart`, since `Owner` dereferences it during the rebuild.
    editor._player = Data().ChallengePlayerData;
    // Without challenge data the label falls back to sending, and `Button_Next` then does nothing.
    const bool isAnswer = Data().ChallengeData && Data().ChallengeData->IsChallenger;
    BuildMainButton(editor.BuildLayout(), "Next", isAnswer ? "Fight" : "Send challenge")
        .OnClick.Add(&editor, &FleetEditSceneChallengeManager::Button_Next);
    ChallengeTopBar::Build("Challenge fleet").Back.OnClick.Add(&editor, &FleetEditSceneChallengeManager::Button_Back);
}

void FleetEditSceneChallengeManager::OnStart() {
    FleetEditSceneManager::OnStart();
    ChallengeTopBar::Instance->RefreshCurrencyShips();
    LoadingScreen::Instance->Close();
}

// Unlike the base version it lists no cards and skips `ShowOwnControls`, which needs the name
// field and the buy button that this scene does not build. For the same reason there is no card
// for unlocking a slot.
void FleetEditSceneChallengeManager::InitializeFleetEditScene(Action onFinish) {
    ClearListAndGrid();
    const auto fill = [this, onFinish = std::move(onFinish)] {
        AddSlotCards(false);
        if (onFinish) {
            onFinish();
        }
    };
    PersonalUtility::DelayByFrames(fill, RebuildFrames, *this);
}

void FleetEditSceneChallengeManager::EditShip(const std::string& playerShipID) {
    OpenShipEditor(playerShipID, SceneNames::ShipEditChallenge);
}

void FleetEditSceneChallengeManager::BuyShip(int slotIndex) {
    OpenShipShop(slotIndex, SceneNames::ShipShopChallenge);
}

void FleetEditSceneChallengeManager::SellShip(UIShipCard& shipCard, Engine::RectTransform& scrollMenuRect) {
    // Comes first, because it notes the card's place and the scroll position before the rebuild
    // removes the card.
    const Sale sale = BeginSale(shipCard, scrollMenuRect);
    // The refund goes to the local budget at once, with no request to the server: a hull priced
    // 500 raises a budget of 200 to 700.
    ChallengeManager::Instance->ShipsBudget += shipCard.ShipData->TemplateStats()->CoinPrice;
    ChallengeTopBar::Instance->RefreshCurrencyShips();
    // Has to precede `FinishSale`, which rebuilds the list from the slots and would otherwise show
    // the ship again.
    RemoveShip(Owner(), shipCard.ShipData->PlayerShipID);
    FinishSale(sale, {});
}

void FleetEditSceneChallengeManager::Button_Back() {
    Prompt::Instance->Show(Localization::GetText("Warning"),
                           Localization::GetText("If you change your research, your existing ships will lose some "
                                                 "components. Do you wish to continue?"),
                           [] { SceneLoader::LoadScene(SceneNames::ResearchChallenge); });
}

void FleetEditSceneChallengeManager::Button_Next() {
    if (!Data().ChallengeData || !FleetGrid::Instance->IsFleetValid(Owner())) {
        return;
    }
    PlayerDataPublic& player = *Owner().PlayerDataPublic;
    // The layout is stored before the ships are checked, so it is kept even when the check below
    // stops the player.
    FleetGrid::Instance->SaveFleetData(*player.PlayerFleeets.front());
    // Checks all ships the player owns, not just those on the board.
    if (!std::ranges::all_of(player.PlayerShips, [](const auto& ship) { return ship->IsShipValid(); })) {
        PlayfabManager::ShowMessage("Some ships not valid!",
                                    "Some of your ships don't have valid configuration, please fix before continuing.");
    } else if (Data().ChallengeData->IsChallenger) {
        StartBattle();
    } else {
        SendChallenge();
    }
}

// Fills in what the battle reads from `PersistentData`, both sides and the mode, and creates the
// world last.
void FleetEditSceneChallengeManager::StartBattle() {
    PersistentData& data = Data();
    data.EnemyData = data.ChallengeData->ChallengeRequestData.ChallengePlayer;
    _ChallengeGameMode->BattleReplayState = BattleReplayState::Record;
    data.GameModeObject = *_ChallengeGameMode;
    data.BattlePlayerData = Owner().PlayerDataPublic;
    data.EnableSkipButton = false;
    data.EnableEnergyCost = false;
    FirebaseManager::Instance->LogPlayGameMode("ChallengeBattle");
    data.GameModeObject->InstantiateWorld();
}

void FleetEditSceneChallengeManager::SendChallenge() {
    // The friend gets the original budgets. `ShipsBudget` in `ChallengeManager` changes with each
    // sale and would be the wrong figure to pass on.
    const ChallengeRequestData terms{.ResearchBudget = ChallengeManager::Instance->OriginalResearchBudget,
                                     .ShipsBudget = ChallengeManager::Instance->OriginalShipsBudget,
                                     .ChallengePlayer = Owner().PlayerDataPublic};
    // A failed request just shows a message and leaves the editor open with its fleet.
    PlayfabManager::Instance->SendChallengeRequest(Data().ChallengeData->PlayfabID, terms, OnChallengeSent, [] {
        PlayfabManager::ShowMessage("Challenge", "Challenge request failed to send!");
    });
}

} // namespace Quorvex
