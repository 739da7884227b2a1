/*
 * Keeps a player's active and completed quests in lists where the quest's name is the only key.
 * The public `Add_` and `Remove_` methods choose a list and share the two static helpers at the
 * end.
 */
#include "data/records/PlayerQuestData.h"

#include <algorithm>

namespace Quorvex {
namespace {

// Progress and `IsDaily` play no part in the match.
auto Find(const std::vector<QuestSaveData>& list, const QuestSaveData& quest) {
    return std::ranges::find(list, quest.QuestName, &QuestSaveData::QuestName);
}

} // namespace

void QuestSaveData::Fields(Base::JsonFields& fields) {
    fields("QuestName", QuestName, Base::NullIfEmpty);
    JSON_MEMBERS(fields, Total, CompletionValue, IsDaily);
}

void PlayerQuestData::AddCompletedQuest(const QuestSaveData& quest) {
    // The quest's entry in the active list stays until it is removed separately.
    quest.IsDaily ? Add_CompletedDailyQuestsData(quest) : Add_CompletedQuestsData(quest);
}

bool PlayerQuestData::IsQuestCompleted(const QuestSaveData& quest) const {
    const auto& list = quest.IsDaily ? CompletedDailyQuestsData : CompletedQuestsData;
    return Find(list, quest) != list.end();
}

void PlayerQuestData::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, UpdateCount, ActiveDailyQuests, ActiveQuests, CompletedDailyQuestsData, CompletedQuestsData);
}

void PlayerQuestData::Add(std::vector<QuestSaveData>& list, const QuestSaveData& quest) {
    // To store newer progress, remove the quest first: adding it with a `CompletionValue` of 5
    // over a listed 3 keeps 3.
    if (Find(list, quest) == list.end()) {
        list.push_back(quest);
    }
}

void PlayerQuestData::Remove(std::vector<QuestSaveData>& list, const QuestSaveData& quest) {
    // Erasing the end iterator is undefined, hence the test.
    if (const auto found = Find(list, quest); found != list.end()) {
        list.erase(found);
    }
}

} // namespace Quorvex
