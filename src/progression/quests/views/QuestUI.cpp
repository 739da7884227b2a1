/*
 * Updates the card's bar and, once the quest is completed, puts the claim button and highlight in
 * place of the counter and bar.
 */
#include "progression/quests/views/QuestUI.h"

#include "core/ui/Meter.h"
#include "engine/ui/Text.h"
#include "progression/quests/views/QuestsScreen.h"

namespace Quorvex {

void QuestUI::UpdateUI() {
    _bar->SetFill(Progress());
    QuestView::UpdateUI();
}

void QuestUI::OnPointerClick() {
    QuestsScreen::Instance->OpenDailyTasks();
}

void QuestUI::ShowClaim(bool shown) {
    _CompletionText->GetObject().SetActive(!shown);
    _bar->GetObject().SetActive(!shown);
    _ClaimRewardButton->SetActive(shown);
    _QuestHightlight->SetActive(shown);
}

} // namespace Quorvex
