#pragma once

#include "data/records/PlayerQuestData.h"
#include "engine/scene/Ref.h"
#include "progression/quests/Quest.h"

namespace Quorvex {

/// The events that quests can be bound to.
namespace QuestEventName {
inline constexpr const char* CompleteXBattles = "CompleteXBattles";
inline constexpr const char* WinProgressBattle = "WinProgressBattle";
inline constexpr const char* LoseProgressBattle = "LoseProgressBattle";
inline constexpr const char* ArenaBattleCompleted = "ArenaBattleCompleted";
inline constexpr const char* WinArenaBattle = "WinArenaBattle";
inline constexpr const char* ChallengeSent = "ChallengeSent";
inline constexpr const char* OpenFreeContainer = "OpenFreeContainer";
/// A daily quest other than the main one was claimed.
inline constexpr const char* MainDailyQuest = "MainDailyQuest";
} // namespace QuestEventName

/// Hears of every change of the active quests.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void Execute() = 0;
};

/// The player's active quests for the run, mirrored in their `PlayerQuestData`.
class QuestManager {
public:
    using QuestList = std::vector<std::shared_ptr<Quest>>;

    /// Counters and observers are updated within this call; the task waits only for the save. An empty name just saves.
    static Engine::Task<> UpdateEvent(std::string name);

    static QuestList GetActiveQuests();
    static QuestList GetDailyActiveQuests();

    /// False for a quest that is active or completed already.
    static bool AssignQuestWithoutSave(std::shared_ptr<Quest> quest, bool makeCopy);
    /// Assigns copies of the catalogue's daily quests, then of the main daily quest.
    static void AssignDailyQuests();
    static void RemoveActiveQuest(const Quest& quest);
    static void RemoveAllDailyQuests();
    /// The same without telling the observers.
    static void ClearDailyQuests();

    /// Replaces the active quests by those of the player's record, then assigns the main quests not yet completed.
    static void LoadSavedQuests();
    /// For a record that has been replaced: gives each active quest that it lacks its entry again.
    static void RestoreSaveRecords();
    static QuestSaveData ConvertQuest(const Quest& quest);

    /// The registration ends with `owner`.
    static void AssignObserver(IObserver* observer, Engine::Ref<Engine::Entity> owner);
    static void UpdateObservers();

    /// The saves sent in this run.
    static int UpdateCount();
};

} // namespace Quorvex
