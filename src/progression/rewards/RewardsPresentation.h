#pragma once

#include "core/framework/SceneSingleton.h"
#include "progression/rewards/RewardItem.h"

namespace Quorvex {

/// The popup that reveals the rewards of one grant, a second apart, and then sends them flying to their counters.
/// It only shows them: the grant is the caller's.
class RewardsPresentation : public SceneSingleton<RewardsPresentation> {
public:
    using Items = std::vector<std::shared_ptr<RewardItemData>>;

    /// Inactive, under a canvas. `PlayerHud` has one.
    static RewardsPresentation& Build(Engine::Object& canvas);

    /// Starts afresh if it is open.
    void Open(Items rewardsData);
    /// With the `GetRewardItemData` of each.
    void Open(const RewardList& rewards);
    void Button_CollectAll();
    void Close() { GetObject().SetActive(false); }

private:
    Engine::Routine Coroutine_Reveal();

    Engine::Ref<Engine::Object> _RewardsContainer;
    Engine::Template<RewardItem> _RewardItemPrefab;
    Engine::Template<RewardItem> _RewardItemComponentPrefab;
    Engine::Ref<Engine::Object> _CollectAllButton;
    Items _rewardsData;
    std::vector<Engine::Ref<RewardItem>> _rewardItems;
};

} // namespace Quorvex
