/*
 * Holds the tutorial's task list and answers which tasks are complete or may be shown. Completing
 * a task goes through `ImplementationCompleteTask`, which marks it and raises `OnTaskComplete`;
 * the public callers differ in whether they also log and save. The saved form is a JSON list of
 * ids and flags, written from the whole list and merged back by id. Loading and resetting set the
 * flags without raising events. Pointers into `TutorialTasks` are handed out and kept, so the
 * vector must not be resized or reordered.
 */
#include "progression/tutorial/TutorialTaskManager.h"

#include "base/Log.h"
#include "data/PersistentData.h"
#include "data/records/ContentReader.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/LocalSave.h"
#include "online/backend/PlayfabManager.h"

namespace Quorvex {
namespace {

/// The two starters and the hull that the tutorial buys.
constexpr std::size_t TutorialShips = 3;
constexpr int ResearchLevel = 2;
constexpr int MapLevel = 3;

/// Null for an id that is not configured.
auto* FindTask(auto& tasks, std::string_view id) {
    const auto task = std::ranges::find(tasks, id, &TutorialTaskData::ID);
    return task == tasks.end() ? nullptr : &*task;
}

// A negative id counts as no component: {-1, 4} gives true, while {-1, -1} and an empty list give
// false.
bool HasComponent(const PlayerShipData& ship) {
    return std::ranges::any_of(ship.AssignedComponentIntegerIDs, [](int id) { return id >= 0; });
}

} // namespace

std::vector<TutorialTaskData> TutorialTaskManager::ReadTasks(ContentReader& content) {
    std::vector<TutorialTaskData> tasks;
    content.Read("tutorial/tasks.json", tasks);
    for (const TutorialTaskData& task : tasks) {
        // `FindTask` returns the first match, so of two entries with one id the second gets the
        // other's address and fails here.
        content.Require(FindTask(tasks, task.ID) == &task, task.ID, "is listed twice");
        for (const std::string& id : task.Dependencies) {
            content.Require(FindTask(tasks, id) != nullptr, task.ID, "depends on {}, which is no task", id);
        }
    }
    return tasks;
}

void TutorialTaskManager::OnCreate() {
    if (Instance) {
        GetObject().DestroyNow();
        return;
    }
    Instance = this;
    GetObject().MakePersistent();
}

bool TutorialTaskManager::IsComplete(std::string_view id) const {
    const TutorialTaskData* task = FindTask(TutorialTasks, id);
    return task != nullptr && task->Completed;
}

const TutorialTaskData* TutorialTaskManager::CanActivate(std::string_view id) const {
    const TutorialTaskData* task = FindTask(TutorialTasks, id);
    if (task == nullptr || task->Completed ||
        !std::ranges::all_of(task->Dependencies, [this](const std::string& other) { return IsComplete(other); })) {
        return nullptr;
    }
    // Only a blocking task is held back, and only by a hint that has an object. While one is up, a
    // second blocking task gets null and a non-blocking one is still returned. Asking again for
    // the task that is showing also gives null.
    const bool hintIsShowing = BlockingTutorialCurrentActive && BlockingTutorialCurrentActive->ToActivate;
    return task->IsBlocking && hintIsShowing ? nullptr : task;
}

void TutorialTaskManager::StartTask(const std::string& id) {
    if (const TutorialTaskData* task = FindTask(TutorialTasks, id); task != nullptr && !task->Completed) {
        OnStartTask.Raise(*task);
        SubscripedTo_Start.try_emplace(id, task);
    }
}

void TutorialTaskManager::ImplementationCompleteTask(const std::string& id) {
    if (TutorialTaskData* task = FindTask(TutorialTasks, id)) {
        // Set before the event, since listeners may ask `IsComplete` or `CanActivate` about this
        // task or those that depend on it.
        task->Completed = true;
        OnTaskComplete.Raise(*task);
        SubscripedTo_Start.erase(id);
    }
}

void TutorialTaskManager::CompleteTasks(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        ImplementationCompleteTask(id);
        FirebaseManager::Instance->LogTutorialEvent(id);
    }
    SaveData();
}

void TutorialTaskManager::CompleteTasks_Internal(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // The flags can still reach the save later, because `SaveData` writes the state of all
        // tasks whenever it is next called.
        ImplementationCompleteTask(id);
    }
}

// Infers finished steps from the player's ships, fleet, level and records, so `PersistentData`
// must hold the player first. The list may name tasks that are complete already, and
// `CompleteTasks` runs, and so calls `SaveData`, even when it is empty.
void TutorialTaskManager::CheckSpecialCases() {
    const PlayerDataPublic& player = *PersistentData::Instance->AllPlayerData->PlayerDataPublic;
    const PlayerData& records = PersistentData::Instance->AllPlayerData->PlayerData;
    std::vector<std::string> done;
    const auto add = [&done](std::initializer_list<const char*> ids) {
        done.insert(done.end(), ids.begin(), ids.end());
    };

    // Only the battles after the tutorial's own count progress or bring experience.
    if (records.ProgressLevel > 0 || records.Experience > 0) {
        add({"StartBattle"});
    }

    if (player.PlayerShips.size() >= TutorialShips) {
        add({"EditFleetButton_FirstShip", "BuyShipSlot", "TutorialBuyShip"});
        // The size check above makes index 2, the third ship, valid.
        if (HasComponent(*player.PlayerShips[TutorialShips - 1])) {
            add({"EditShipButton", "EditShipFleetButton_Continue", "EquipReactors", "EquipThrusters", "EquipDefence",
                 "EquipWeapons", "ShowPowerAndMassRequirement"});
        }
    }
    if (!player.PlayerFleeets.empty() && player.PlayerFleeets.front()->ShipsList.size() >= TutorialShips) {
        add({"PlaceShipsInFleet", "SaveFleet", "FleetEditButton_PlaceShips", "AttackButton", "KeepBattling"});
    }
    if (player.Level >= ResearchLevel) {
        add({"LevelUp_lvl2"});
    }
    // The level checks add up: level 2 completes only the first group, while level 3 completes
    // both.
    if (player.Level >= MapLevel) {
        add({"ResearchMenu", "BuyResearch", "LevelUp_lvl3"});
    }
    CompleteTasks(done);
}

std::string TutorialTaskManager::GetSaveText() const {
    std::vector<TutorialTaskSaveData> states;
    for (const TutorialTaskData& task : TutorialTasks) {
        states.push_back({task.ID, task.Completed});
    }
    return Base::ToJsonText(states);
}

void TutorialTaskManager::SaveData() const {
    if (PlayfabManager::Instance) {
        PlayfabManager::Instance->SaveTutorial(GetSaveText());
    }
}

void TutorialTaskManager::LoadData(std::string_view json) {
    const auto states = Base::FromJsonText<std::vector<TutorialTaskSaveData>>(json);
    if (!states) {
        Base::Log::Error("The tutorial's saved states cannot be read: {}", states.Message());
        return;
    }
    // An entry whose id is not configured is skipped, so the saved list may differ from the task
    // list.
    for (const TutorialTaskSaveData& state : *states) {
        if (TutorialTaskData* task = FindTask(TutorialTasks, state.ID)) {
            task->Completed = state.Completed;
        }
    }
}

void TutorialTaskManager::LoadDataLocal() {
    if (const std::optional<std::string> json = LocalSave::ReadTutorial()) {
        LoadData(*json);
    }
}

void TutorialTaskManager::ResetTasks() {
    for (TutorialTaskData& task : TutorialTasks) {
        task.Completed = false;
    }
    SubscripedTo_Start.clear();
    // The slot is emptied too, or a hint shown for the previous account could go on holding back
    // blocking tasks.
    BlockingTutorialCurrentActive.reset();
}

} // namespace Quorvex
