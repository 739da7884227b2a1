/*
 * Holds the run's active quests in a main and a daily list and mirrors them as entries in the
 * player's record. Loading rebuilds the quests from catalogue copies plus the saved counters, then
 * adds the main quests that are still open, so the record and the catalogue must be in place
 * first. An event goes to a snapshot of both lists, then the observers are told, and the record is
 * sent to the backend if the event calls for a save. Quests are matched by name throughout, so a
 * name has to be unique across both lists.
 */
#include "progression/quests/QuestManager.h"

#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/scene/PerRun.h"
#include "online/backend/PlayfabManager.h"

namespace Quorvex {
namespace {

using QuestList = QuestManager::QuestList;
using HolderList = std::vector<std::shared_ptr<const QuestHolder>>;

struct ObserverData {
    IObserver* Observer = nullptr;
    Engine::Ref<Engine::Entity> ObjectReference;
};

struct QuestRegistry {
    QuestList _activeQuests;
    QuestList _activeDailyQuests;
    std::vector<ObserverData> _observers;
    int UpdateCount = 0;
};

Engine::PerRun<QuestRegistry> Registry;

PlayerQuestData& Record() {
    return PersistentData::Instance->AllPlayerData->PlayerQuestData;
}

// Builds a new list, main quests first, so a caller can keep looping over it while the registry's
// own lists change.
QuestList AllActive() {
    QuestList all = Registry->_activeQuests;
    all.insert(all.end(), Registry->_activeDailyQuests.begin(), Registry->_activeDailyQuests.end());
    return all;
}

// The flag picks the list both when a quest is added and when it is removed, so it must not change
// while the quest is active.
QuestList& ListOf(const Quest& quest) {
    return quest.IsDaily ? Registry->_activeDailyQuests : Registry->_activeQuests;
}

void AddSaveRecord(const QuestSaveData& save) {
    save.IsDaily ? Record().Add_ActiveDailyQuests(save) : Record().Add_ActiveQuests(save);
}

void DropDeadObservers() {
    std::erase_if(Registry->_observers, [](const ObserverData& data) { return !data.ObjectReference; });
}

/// The daily quests, then the main daily quest.
HolderList DailyCatalogue() {
    HolderList holders = GameDataManager::Instance->DailyQuests;
    holders.push_back(GameDataManager::Instance->MainDailyQuest);
    return holders;
}

// Can be run over a whole catalogue at any time, since quests already active or completed are
// refused one by one.
void AssignAll(const HolderList& holders) {
    for (const auto& holder : holders) {
        QuestManager::AssignQuestWithoutSave(holder->Quest->GetCopy(), false);
    }
}

/// Takes a copy of the saves, because assigning may add to their list.
void Restore(const std::vector<QuestSaveData> saves, const HolderList& holders) {
    for (const QuestSaveData& save : saves) {
        // A save whose name is not among the holders is skipped and yields no active quest.
        const auto holder =
            std::ranges::find(holders, save.QuestName, [](const auto& one) { return one->Quest->Name; });
        if (holder != holders.end()) {
            const std::shared_ptr<Quest> quest = (*holder)->Quest->GetCopy();
            // Has to come before the assignment, which builds the record's entry from the quest: a
            // save at 3 of 5 is then entered again as 3, not as the copy's own count.
            quest->CurrentCompleted = save.CompletionValue;
            QuestManager::AssignQuestWithoutSave(quest, false);
        }
    }
}

/// The backend's renewal only clears the daily quests. A player who quit before the next save has none for that day.
bool WasRenewalLeftUnsaved() {
    return PersistentData::Instance->AllPlayerData->PlayerData.DailyTasksTime != DateTime() &&
           Record().ActiveDailyQuests.empty() && Record().CompletedDailyQuestsData.empty();
}

} // namespace

Engine::Task<> QuestManager::UpdateEvent(std::string name) {
    bool reacted = false;
    if (!name.empty()) {
        for (const auto& quest : AllActive()) {
            // Unlike a short-circuiting ||, this calls each quest even after an earlier one has
            // reacted.
            reacted |= quest->UpdateEvent(name);
        }
    }
    UpdateObservers();

    // An event that moves no counter costs no save, apart from a daily claim, which is sent
    // whether or not a quest reacted to it.
    const bool mustSave = reacted || name.empty() || name == QuestEventName::MainDailyQuest;
    if (mustSave && PlayfabManager::Instance) {
        Record().UpdateCount = ++Registry->UpdateCount;
        // Points at the quest record but shares ownership of the whole player data, so the record
        // stays alive during the wait even if the player data is replaced meanwhile.
        const std::shared_ptr<PlayerQuestData> record(PersistentData::Instance->AllPlayerData, &Record());
        co_await PlayfabManager::Instance->UpdateQuests(record);
    }
}

QuestList QuestManager::GetActiveQuests() {
    return Registry->_activeQuests;
}

QuestList QuestManager::GetDailyActiveQuests() {
    return Registry->_activeDailyQuests;
}

bool QuestManager::AssignQuestWithoutSave(std::shared_ptr<Quest> quest, bool makeCopy) {
    const QuestSaveData save = ConvertQuest(*quest);
    const auto hasItsName = [&](const auto& active) { return active->Name == quest->Name; };
    if (Record().IsQuestCompleted(save) || std::ranges::any_of(AllActive(), hasItsName)) {
        return false;
    }
    // Without a copy the registry shares the caller's object, so later changes to its counter are
    // seen on both sides.
    ListOf(*quest).push_back(makeCopy ? quest->GetCopy() : quest);
    AddSaveRecord(save);
    UpdateObservers();
    return true;
}

void QuestManager::AssignDailyQuests() {
    AssignAll(DailyCatalogue());
}

void QuestManager::RemoveActiveQuest(const Quest& quest) {
    // Taken before the erase, because the list may hold the last reference to the quest; from
    // there on the code reads the saved values and not the quest.
    const QuestSaveData save = ConvertQuest(quest);
    // By name: a screen may still hold the quest of an earlier load.
    std::erase_if(ListOf(quest), [&](const auto& active) { return active->Name == save.QuestName; });
    save.IsDaily ? Record().Remove_ActiveDailyQuests(save) : Record().Remove_ActiveQuests(save);
    UpdateObservers();
}

void QuestManager::RemoveAllDailyQuests() {
    ClearDailyQuests();
    UpdateObservers();
}

void QuestManager::ClearDailyQuests() {
    Registry->_activeDailyQuests.clear();
    Record().ActiveDailyQuests.clear();
}

void QuestManager::LoadSavedQuests() {
    // Quests left from an earlier load would make the restored ones be refused as duplicates, and
    // their saved counters would be lost.
    Registry->_activeQuests.clear();
    Registry->_activeDailyQuests.clear();
    Restore(Record().ActiveQuests, GameDataManager::Instance->Quests);
    Restore(Record().ActiveDailyQuests, DailyCatalogue());
    // Runs after the restore so that saved progress wins: a main quest that is already active is
    // refused here by its name.
    AssignAll(GameDataManager::Instance->Quests);
    if (WasRenewalLeftUnsaved()) {
        AssignDailyQuests();
    }
    // Each assignment has told the observers already, but this call also reaches them when nothing
    // was assigned and the lists are now empty.
    UpdateObservers();
}

void QuestManager::RestoreSaveRecords() {
    for (const auto& quest : AllActive()) {
        if (const QuestSaveData save = ConvertQuest(*quest); !Record().IsQuestCompleted(save)) {
            AddSaveRecord(save);
        }
    }
}

QuestSaveData QuestManager::ConvertQuest(const Quest& quest) {
    return {quest.Name, quest.TotalCount, quest.CurrentCompleted, quest.IsDaily};
}

void QuestManager::AssignObserver(IObserver* observer, Engine::Ref<Engine::Entity> owner) {
    // Done before the search, since a new observer may sit at the address of a destroyed one and
    // would otherwise be taken as registered.
    DropDeadObservers();
    auto& observers = Registry->_observers;
    if (std::ranges::find(observers, observer, &ObserverData::Observer) == observers.end()) {
        observers.push_back({observer, owner});
    }
}

void QuestManager::UpdateObservers() {
    DropDeadObservers();
    // An observer may register or destroy others.
    for (const ObserverData& data : std::vector(Registry->_observers)) {
        // Checked again for each entry, as an earlier Execute in this loop may have destroyed the
        // owner after the dead ones were dropped.
        if (data.ObjectReference) {
            data.Observer->Execute();
        }
    }
}

int QuestManager::UpdateCount() {
    return Registry->UpdateCount;
}

} // namespace Quorvex
