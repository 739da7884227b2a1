/*
 * Sets up a friend challenge: it makes a temporary player and settles the two budgets that player
 * may spend. Build loads the bands, InitChallenge then either takes the terms of an existing
 * challenge or draws an amount for each band, and the two SetBudget methods pick one of those
 * amounts. InitChallenge has to come before them, since they write to the player it makes.
 */
#include "progression/challenge/ChallengeManager.h"

#include "core/loading/SceneLoader.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/scene/World.h"
#include "progression/challenge/ChallengeBudgets.h"
#include "progression/challenge/ChallengeTopBar.h"

namespace Quorvex {
namespace {

// Only the identity comes from the real player. Level, ship slots and the first research of each
// category come from the game's tables, so both sides start alike whatever they own.
std::shared_ptr<AllPlayerData> MakeChallengePlayer(const PlayerDataPublic& own, const DataHolder& tables) {
    auto player = std::make_shared<AllPlayerData>();
    PlayerDataPublic& shown = *player->PlayerDataPublic;
    shown.PlayerName = own.PlayerName;
    shown.AvatarID = own.AvatarID;
    shown.CountryCode = own.CountryCode;
    shown.Level = static_cast<int>(tables.LevelExperience.size());
    shown.PlayfabID = own.PlayfabID;
    shown.PlayerFleeets.push_back(std::make_shared<FleetConfigurationData>(true));
    player->PlayerData.ShipSlots.resize(tables.ShipSlotPrices.size());
    for (const ResearchCateroryData& category : GameDataManager::Instance->ResearchCaterories) {
        player->PlayerData.AddResearch(category.FirstObjectID);
    }
    return player;
}

// Needs bands whose Budget is already drawn. The amount also becomes the temporary player's Coins,
// so a later pick overwrites an earlier one there.
int PickBudget(const std::vector<BudgetRanges>& bands) {
    const int budget = Engine::Random().Pick(bands).Budget;
    PersistentData::Instance->ChallengePlayerData->PlayerData.Coins = budget;
    return budget;
}

void RefreshTopBar() {
    if (ChallengeTopBar::Instance) {
        ChallengeTopBar::Instance->RefreshCurrencyResearch();
    }
}

} // namespace

ChallengeManager& ChallengeManager::Build() {
    auto& manager = Engine::Object::Create("ChallengeManager").Add<ChallengeManager>();
    ChallengeBudgets budgets = ChallengeBudgets::Load();
    manager.BudgetRangesResearch = std::move(budgets.Research);
    manager.BudgetRangesShips = std::move(budgets.Ships);
    return manager;
}

void ChallengeManager::InitChallenge() {
    if (IsChallengeInitialized) {
        return;
    }
    PersistentData& data = *PersistentData::Instance;
    data.ChallengePlayerData = MakeChallengePlayer(*data.AllPlayerData->PlayerDataPublic, data.DataHolder);
    // Taking the terms sets both Original budgets, so with sound terms above 0 the SetBudget
    // methods later change nothing. In the other branch the Original budgets stay 0 until a band
    // is picked.
    if (data.ChallengeData && data.ChallengeData->IsChallenger) {
        const ChallengeRequestData& terms = data.ChallengeData->ChallengeRequestData;
        ResearchBudget = OriginalResearchBudget = terms.ResearchBudget;
        ShipsBudget = OriginalShipsBudget = terms.ShipsBudget;
    } else {
        InitBudgetRanges();
    }
    IsChallengeInitialized = true;
}

void ChallengeManager::InitBudgetRanges() {
    for (auto* bands : {&BudgetRangesResearch, &BudgetRangesShips}) {
        for (BudgetRanges& band : *bands) {
            // The upper bound is Max + 1 so that Max itself can come up. A draw of 4750 becomes
            // 4000; with a Min of 1500 the result can be 1000, below Min.
            band.Budget =
                Engine::Random().Range(band.Min, band.Max + 1) / ChallengeBudgets::Step * ChallengeBudgets::Step;
        }
    }
}

void ChallengeManager::SetBudgetResearch() {
    // A budget above 0 is already settled, so coming back to the screen neither draws again nor
    // refunds what was spent.
    if (OriginalResearchBudget <= 0) {
        ResearchBudget = OriginalResearchBudget = PickBudget(BudgetRangesResearch);
        RefreshTopBar();
    }
}

void ChallengeManager::SetBudgetShips() {
    if (OriginalShipsBudget <= 0) {
        ShipsBudget = OriginalShipsBudget = PickBudget(BudgetRangesShips);
        // Both budgets are chosen on the research screen, which shows its own.
        RefreshTopBar();
    }
}

void ChallengeManager::CancelChallenge() {
    SceneLoader::LoadScene(SceneNames::Challenge);
    // The next InitChallenge would otherwise take its terms from this data.
    PersistentData::Instance->ChallengeData.reset();
    PersistentData::Instance->ChallengePlayerData.reset();
    // The manager outlives scene changes, so it has to be destroyed here; left alive, it would
    // carry its spent budgets and its initialized flag into the next challenge.
    GetObject().Destroy();
}

} // namespace Quorvex
