/*
 * Fills a view from its quest and runs the claim, while the derived views decide how each state
 * looks through the three OnQuest hooks. SetData must come before an update or a claim, as both
 * read the quest.
 */
#include "progression/quests/views/QuestView.h"

#include "core/localization/Localization.h"
#include "core/ui/ClearChildren.h"
#include "engine/ui/Text.h"
#include "progression/quests/Quest.h"
#include "progression/rewards/RewardUI.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {

void QuestView::SetData(std::shared_ptr<Quorvex::Quest> quest) {
    // UpdateUI moves a view forward to completed but not back, so a reused view is reset here
    // first.
    OnQuestNotCompleted();
    Quest = std::move(quest);
    Localization::DynamicKey(*_Title, Quest->Description);

    ClearChildren(*_RewardsContainer);
    _rewardUIs.clear();
    for (const auto& reward : Quest->QuestRewards) {
        _rewardUIs.emplace_back(InstantiateRewardUI(*reward, _RewardsContainer.Get()));
    }
    UpdateUI();
}

void QuestView::UpdateUI() {
    _CompletionText->SetText(fmt::format("{}/{}", Quest->CurrentCompleted, Quest->TotalCount));
    if (Quest->IsCompleted()) {
        OnQuestCompleted();
    }
}

void QuestView::Button_Claim() {
    Quest->CompleteQuest();
    // Entry i of both lists belongs together, so the quest's rewards must not change between
    // SetData and the claim.
    for (std::size_t index = 0; index < _rewardUIs.size(); ++index) {
        UIEffectsController::Instance->RewardBurstEffect(*GetRewardItemData(Quest->QuestRewards[index]),
                                                         _rewardUIs[index]->GetTransform());
    }
    // Comes last because a view may destroy itself here, and the bursts start from its reward
    // items.
    OnQuestClaimed();
}

float QuestView::Progress() const {
    // The casts keep the fraction, so 3 of 4 gives 0.75 and not 0; a completed quest gives exactly
    // 1, even with a counter beyond its total.
    return Quest->IsCompleted() ? 1.0f
                                : static_cast<float>(Quest->CurrentCompleted) / static_cast<float>(Quest->TotalCount);
}

} // namespace Quorvex
