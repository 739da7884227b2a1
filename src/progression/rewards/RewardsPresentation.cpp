/*
 * Reveals a list of rewards one at a time, then offers a button that plays a burst for each and
 * closes the popup. Open stores the data in a member that the coroutine reads across its waits.
 */
#include "progression/rewards/RewardsPresentation.h"

#include "core/ui/ClearChildren.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

constexpr float SecondsBetweenItems = 1.0f;
constexpr float SecondsBeforeButton = 0.5f;

} // namespace

void RewardsPresentation::Open(Items rewardsData) {
    _CollectAllButton->SetActive(false);
    _rewardsData = std::move(rewardsData);
    GetObject().SetActive(true);
    // Ends a reveal still running from an earlier Open, which would otherwise go on adding items
    // to the same container.
    StopAllRoutines();
    StartRoutine(Coroutine_Reveal());
}

void RewardsPresentation::Open(const RewardList& rewards) {
    Items items;
    std::ranges::transform(rewards, std::back_inserter(items), GetRewardItemData);
    Open(std::move(items));
}

void RewardsPresentation::Button_CollectAll() {
    for (const auto& item : _rewardItems) {
        UIEffectsController::Instance->RewardBurstEffect(*item->Data, item->GetTransform());
    }
    // Closing comes last because the bursts start from the items' transforms.
    Close();
}

Engine::Routine RewardsPresentation::Coroutine_Reveal() {
    ClearChildren(*_RewardsContainer);
    _rewardItems.clear();
    for (const auto& data : _rewardsData) {
        // No wait before the first item: three rewards appear at 0, 1 and 2 seconds, and the
        // button at 2.5.
        if (!_rewardItems.empty()) {
            co_await Engine::Seconds(SecondsBetweenItems);
        }
        const auto& prefab = data->Type == RewardType::ShipComponent ? _RewardItemComponentPrefab : _RewardItemPrefab;
        _rewardItems.emplace_back(prefab.Instantiate(_RewardsContainer.Get()))->SetData(data);
    }
    co_await Engine::Seconds(SecondsBeforeButton);
    _CollectAllButton->SetActive(true);
}

} // namespace Quorvex
