/*
 * Pays the stored battle results as one sum and then shows them one by one. `Open` books the total
 * before the first page appears, so `Button_Collect` only plays the effect and turns the page.
 * After the last page `Close` empties the list, which keeps a later `Open` from paying the same
 * results again.
 */
#include "battle/results/BattleResultsScreen.h"

#include "data/PersistentData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

// Payment and pages share this cut, so what is shown is what was paid. The span points into the
// stored list and must not be kept once `Close` has cleared it.
std::span<const BattleResultData> PaidResults() {
    constexpr std::size_t MostResults = 3;
    const auto& all = PersistentData::Instance->BattleResults;
    return {all.data(), std::min(all.size(), MostResults)};
}

} // namespace

void BattleResultsScreen::Open() {
    if (PaidResults().empty()) {
        return;
    }
    AllRewardsData pay;
    for (const BattleResultData& result : PaidResults()) {
        pay.Coins += result.Coins;
        pay.Experience += result.Experience;
    }
    PlayfabManager::Instance->AddRewards(pay, false);
    GetObject().SetActive(true);
    _currentIndex = 0;
    SetData(PaidResults().front());
}

void BattleResultsScreen::SetData(BattleResultData data) {
    _currentData = std::move(data);
    _OpponentName->SetText(Engine::Text::Escape(_currentData.PlayerName));
    _VictoryObject->SetActive(_currentData.BattleResult == BattleResult::Victory);
    _DrawObject->SetActive(_currentData.BattleResult == BattleResult::Draw);
    _DefeatObject->SetActive(_currentData.BattleResult == BattleResult::Defeat);
    _CoinText->SetText(std::to_string(_currentData.Coins));
    _ExperienceText->SetText(std::to_string(_currentData.Experience));
    _PanelAnim->SetTrigger("Play");
}

void BattleResultsScreen::Button_Collect() {
    if (UIEffectsController::Instance) {
        UIEffectsController::Instance->RewardBurstEffect(RewardType::Coin, _currentData.Coins,
                                                         _CoinText->GetTransform());
    }
    // Steps first, then compares: with two results the first press shows index 1, and the second
    // reaches 2 and closes.
    if (++_currentIndex < PaidResults().size()) {
        SetData(PaidResults()[_currentIndex]);
    } else {
        Close();
    }
}

void BattleResultsScreen::Close() {
    PersistentData::Instance->BattleResults.clear();
    PlayfabManager::Instance->ClearResultsOfBattle();
    GetObject().SetActive(false);
}

} // namespace Quorvex
