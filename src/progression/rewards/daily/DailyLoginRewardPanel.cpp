/*
 * Fills the dialog with one cell for each day of the reward table and picks out today's row by the
 * player's streak. `Open` has to come before `Button_Claim`, which uses the row and index stored
 * there. No balance changes here: only the numbers on the counters do.
 */
#include "progression/rewards/daily/DailyLoginRewardPanel.h"

#include "core/ui/ClearChildren.h"
#include "data/PersistentData.h"
#include "progression/rewards/counters/CurrencyUI.h"
#include "progression/rewards/daily/DaliLoginRewardObject.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

void ShowOnCounters(CurrencyType currency, int amount) {
    for (CurrencyUI* counter : CurrencyUI::FindActive(currency)) {
        counter->ShowText(CurrencyUI::FormatAmount(amount));
    }
}

} // namespace

void DailyLoginRewardPanel::Open() {
    const std::vector<DailyLoginRewardData>& days = PersistentData::Instance->DataHolder.DailyLoginRewards;
    ClearChildren(*_Content);
    // The cells are added in table order, so `_index` also finds today's cell when the reward is
    // claimed.
    for (int index = 0; const DailyLoginRewardData& day : days) {
        _Prefab.Instantiate(_Content.Get()).SetData(day, index++);
    }

    const PlayerData& player = PersistentData::Instance->AllPlayerData->PlayerData;
    // With 7 rows, a streak of 9 gives 6, the last row. The outer `max` keeps the index at 0 when
    // the table is empty and the inner result is -1.
    _index = std::max(0, std::min(player.ConsecutiveLoginDays, static_cast<int>(days.size()) - 1));
    _data = ClampedRow(days, _index);
    _allRewardsData = BundleRewards(_data.Rewards);
    // With 500 coins of which 100 are today's reward, the counter shows 400 until the claim.
    ShowOnCounters(CurrencyType::Coins, player.Coins - _allRewardsData.Coins);
    ShowOnCounters(CurrencyType::Gems, player.Crystals - _allRewardsData.Crystals);
    GetObject().SetActive(true);
}

void DailyLoginRewardPanel::Button_Claim() {
    for (const auto& reward : _data.Rewards) {
        UIEffectsController::Instance->RewardBurstEffect(*GetRewardItemData(reward),
                                                         _Content->Child(_index).GetTransform());
    }
    CurrencyUI::RefreshAll();
    Close();
}

} // namespace Quorvex
