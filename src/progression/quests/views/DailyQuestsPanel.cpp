/*
 * Rebuilds the daily tasks from scratch each time the panel is enabled: the main quest on top,
 * then the active dailies from the registry, then the claimed ones, which are found by looking up
 * the catalogue in the player's record.
 */
#include "progression/quests/views/DailyQuestsPanel.h"

#include "core/ui/ClearChildren.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "progression/quests/views/QuestRow.h"

namespace Quorvex {

void DailyQuestsPanel::OnEnable() {
    ClearChildren(*_Container);
    // Shown first and hidden by the first AddRow, so it stays visible when no row is added.
    _emptyNote->SetActive(true);
    const QuestManager::QuestList dailies = QuestManager::GetDailyActiveQuests();

    const Quest& catalogueMain = *GameDataManager::Instance->MainDailyQuest->Quest;
    const auto main = std::ranges::find(dailies, catalogueMain.Name, &Quest::Name);
    _MainQuest->SetData(main != dailies.end() ? *main : catalogueMain.GetCopy());

    for (const auto& quest : dailies) {
        if (quest->IsDaily && quest->Name != catalogueMain.Name) {
            AddRow(quest);
        }
    }
    const PlayerQuestData& record = PersistentData::Instance->AllPlayerData->PlayerQuestData;
    for (const auto& holder : GameDataManager::Instance->DailyQuests) {
        if (record.IsQuestCompleted(QuestManager::ConvertQuest(*holder->Quest))) {
            const std::shared_ptr<Quest> claimed = holder->Quest->GetCopy();
            // A row looks for a claim in the record once its quest counts as completed, so the
            // copy gets a full counter, such as 5/5.
            claimed->CurrentCompleted = claimed->TotalCount;
            AddRow(claimed);
        }
    }
}

void DailyQuestsPanel::AddRow(std::shared_ptr<Quest> quest) {
    _emptyNote->SetActive(false);
    _QuestItemPrefab.Instantiate(_Container.Get()).SetData(std::move(quest));
}

} // namespace Quorvex
