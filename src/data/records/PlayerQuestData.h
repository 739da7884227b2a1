#pragma once

#include "base/JsonFields.h"

#include <string>
#include <vector>

namespace Quorvex {

/// One quest's saved state.
struct QuestSaveData {
    std::string QuestName;
    int Total = 0;
    int CompletionValue = 0;
    bool IsDaily = false;

    void Fields(Base::JsonFields& fields);
};

/// Which quests a player has under way and behind them. A name occurs at most once in each list.
/// The operations take a live quest's saved state (`QuestManager::ConvertQuest`) and match by its name.
struct PlayerQuestData {
    /// How many updates have been sent to the backend.
    int UpdateCount = 0;
    std::vector<QuestSaveData> ActiveDailyQuests;
    std::vector<QuestSaveData> ActiveQuests;
    std::vector<QuestSaveData> CompletedDailyQuestsData;
    std::vector<QuestSaveData> CompletedQuestsData;

    // Adding a quest that is listed already keeps the state listed.
    void Add_ActiveDailyQuests(const QuestSaveData& quest) { Add(ActiveDailyQuests, quest); }
    void Add_ActiveQuests(const QuestSaveData& quest) { Add(ActiveQuests, quest); }
    void Add_CompletedDailyQuestsData(const QuestSaveData& quest) { Add(CompletedDailyQuestsData, quest); }
    void Add_CompletedQuestsData(const QuestSaveData& quest) { Add(CompletedQuestsData, quest); }
    void Remove_ActiveDailyQuests(const QuestSaveData& quest) { Remove(ActiveDailyQuests, quest); }
    void Remove_ActiveQuests(const QuestSaveData& quest) { Remove(ActiveQuests, quest); }
    void Remove_CompletedDailyQuestsData(const QuestSaveData& quest) { Remove(CompletedDailyQuestsData, quest); }
    void Remove_CompletedQuestsData(const QuestSaveData& quest) { Remove(CompletedQuestsData, quest); }

    // Daily and ordinary quests are tracked apart.
    void AddCompletedQuest(const QuestSaveData& quest);
    bool IsQuestCompleted(const QuestSaveData& quest) const;

    void Fields(Base::JsonFields& fields);

private:
    static void Add(std::vector<QuestSaveData>& list, const QuestSaveData& quest);
    static void Remove(std::vector<QuestSaveData>& list, const QuestSaveData& quest);
};

} // namespace Quorvex
