/*
 * Prepares the research tree for a challenge and hands its outcome to the fleet editor. The start
 * sets the budgets before the shared research manager builds the columns. The Next button then
 * waits a few frames, refills the hull list, empties slots whose component is no longer researched
 * and loads the editor scene. The steps share data through the challenge player and the fleet
 * configuration in `PersistentData`, and through the hulls in `ChallengeManager`.
 */
#include "progression/research/ResearchTreeChallengeManager.h"

#include "battle/opponents/BotAutomaticConfigurator.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "progression/challenge/ChallengeBudgetPanel.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/challenge/ChallengeTopBar.h"

namespace Quorvex {
namespace {

// The list is cleared first, so pressing Next again after more research replaces the hulls instead
// of adding a second set.
void PrepareHulls(const PlayerData& player) {
    auto& hulls = ChallengeManager::Instance->ShipTemplates;
    hulls.clear();
    for (const ShipDataHolder& holder : GameDataManager::Instance->ShipTemplates) {
        ShipData& hull = *hulls.emplace_back(holder.Data.GetCopy());
        // The shop lists them, and a hull is known by its name.
        hull.Name = holder.Data.Name;
        // The top level is the last index of the upgrade table: five entries give level 4.
        hull.ShipLevel = static_cast<int>(PersistentData::Instance->DataHolder.ShipUpgradeStats.size()) - 1;
        BotAutomaticConfigurator::AutoEquip(hull, player);
    }
}

// Replaces ids in place and keeps the list's length, so the remaining components stay in their own
// slots. A slot that is already empty ends as `EmptySlot` either way.
void RemoveSoldComponents(const AllPlayerData& player) {
    const auto isSold = [&player](int id) { return !player.PlayerData.HasResearch(id); };
    for (const auto& ship : player.PlayerDataPublic->PlayerShips) {
        std::ranges::replace_if(ship->AssignedComponentIntegerIDs, isSold, EmptySlot);
    }
}

// There must be at least one fleet, as `at(0)` throws on an empty list. The scene is loaded last,
// once the data for the editor is in place.
void OpenFleetEditor() {
    PersistentData& data = *PersistentData::Instance;
    const AllPlayerData& player = *data.ChallengePlayerData;
    PrepareHulls(player.PlayerData);
    RemoveSoldComponents(player);
    data.FleetEditConfigurationData =
        std::make_shared<FleetConfigurationData>(*player.PlayerDataPublic->PlayerFleeets.at(0));
    SceneLoader::LoadScene(SceneNames::FleetEditChallenge);
}

} // namespace

void ResearchTreeChallengeManager::OnStart() {
    ChallengeManager& challenge = *ChallengeManager::Instance;
    challenge.InitChallenge();
    challenge.SetBudgetResearch();
    challenge.SetBudgetShips();
    ChallengeBudgetPanel::Instance->Open();
    ChallengeTopBar::Instance->RefreshCurrencyResearch();
    // Runs last because it calls this class's `LevelLine`, which reads the challenge player, and
    // then closes the loading screen.
    ResearchTreeManager::OnStart();
}

void ResearchTreeChallengeManager::LevelLine() {
    MarkLevel(PersistentData::Instance->ChallengePlayerData->PlayerDataPublic->Level);
}

void ResearchTreeChallengeManager::Button_Next() {
    constexpr int FramesToWait = 5;
    LoadingScreen::Instance->Show(0.0f, {}, true);
    // The wait gives the loading screen some frames to appear before the hulls are equipped and
    // the scene is loaded in one go.
    PersonalUtility::DelayByFrames(OpenFleetEditor, FramesToWait, *this);
}

} // namespace Quorvex
