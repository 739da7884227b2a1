/*
 * Draws the progress bar of a daily row and switches the row between open, claimable and claimed.
 */
#include "progression/quests/views/QuestRow.h"

#include "core/ui/widgets/FillBar.h"
#include "data/PersistentData.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvex {

void QuestRow::UpdateUI() {
    _FillBar->SetFill(Progress());
    QuestView::UpdateUI();
}

void QuestRow::OnQuestCompleted() {
    // Starts as claimable; if the record already lists the quest, OnQuestClaimed then replaces
    // this with the faded look.
    Show(true, false);
    if (PersistentData::Instance->AllPlayerData->PlayerQuestData.IsQuestCompleted(QuestManager::ConvertQuest(*Quest))) {
        OnQuestClaimed();
    }
}

void QuestRow::Show(bool claimable, bool claimed) {
    _CanvasGroup->Alpha = claimed ? 0.5f : 1.0f;
    _CompletedText->SetActive(claimed);
    _ClaimRewardButton->SetActive(claimable);
}

} // namespace Quorvex
