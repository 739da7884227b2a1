/*
 * Keeps a single quest card in its container and replaces it whenever the quest registry reports a
 * change.
 */
#include "progression/quests/views/QuestPanel.h"

#include "core/ui/ClearChildren.h"
#include "progression/quests/views/QuestUI.h"

namespace Quorvex {
namespace {

QuestManager::QuestList MainThenDailyQuests() {
    QuestManager::QuestList quests = QuestManager::GetActiveQuests();
    std::ranges::copy(QuestManager::GetDailyActiveQuests(), std::back_inserter(quests));
    return quests;
}

} // namespace

void QuestPanel::OnStart() {
    ClearChildren(*_Container);
    _questUIs.clear();
    // The panel is both observer and owner, so its registration ends when it is destroyed.
    QuestManager::AssignObserver(this, this);
    InitQuests();
}

void QuestPanel::InitQuests() {
    if (const QuestManager::QuestList quests = MainThenDailyQuests(); !quests.empty()) {
        // Picks the fewest steps left, not the highest share: 2 of 3 (1 left) beats 90 of 100 (10
        // left). On a tie the earlier quest wins, so main goes before daily.
        SetupQuestUI(std::ranges::min(quests, {},
                                      [](const auto& quest) { return quest->TotalCount - quest->CurrentCompleted; }));
    }
}

void QuestPanel::SetupQuestUI(std::shared_ptr<Quest> quest) {
    ClearChildren(*_Container);
    _questUIs.emplace_back(_QuestUIPrefab.Instantiate(_Container.Get()))->SetData(std::move(quest));
}

void QuestPanel::Execute() {
    // Cleared before the list is checked, so the old card also goes when no quest is left.
    ClearChildren(*_Container);
    _questUIs.clear();
    if (const QuestManager::QuestList quests = MainThenDailyQuests(); !quests.empty()) {
        SetupQuestUI(quests.front());
    }
}

} // namespace Quorvex
