#pragma once

#include "base/JsonFields.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>

namespace Quorvex {

class ContentReader;

/// One step of the tutorial, from content/tutorial/tasks.json.
struct TutorialTaskData {
    std::string ID;
    /// The tasks that must be complete before this one can be activated.
    std::vector<std::string> Dependencies;
    /// Only one blocking task shows its hint at a time.
    bool IsBlocking = false;
    /// The only part that is saved.
    bool Completed = false;
    Vector3 ScenePosition{0};

    JSON_FIELDS(ID, Dependencies, IsBlocking, ScenePosition)
};

struct TutorialTaskSaveData {
    std::string ID;
    bool Completed = false;

    JSON_FIELDS(ID, Completed)
};

/// One entry of a scene's hint list.
struct TutorialSceneData {
    std::string ID;
    /// Shown while the task is active; may be empty.
    Engine::Ref<Engine::Object> ToActivate;

    bool operator==(const TutorialSceneData&) const = default;
};

/// The tutorial's tasks and their states, for the whole run. Screens ask it what is complete and tell it what the
/// player has done. An id that is not configured is never complete, and starting or completing it changes nothing.
class TutorialTaskManager : public Engine::Component {
public:
    /// The first one made; a later one destroys its object.
    static inline Engine::Ref<TutorialTaskManager> Instance;

    static std::vector<TutorialTaskData> ReadTasks(ContentReader& content);
    explicit TutorialTaskManager(std::vector<TutorialTaskData> tasks) : TutorialTasks(std::move(tasks)) {}

    bool IsComplete(std::string_view id) const;
    /// The task, if it is open, its dependencies are complete and no other blocking hint holds it back; else null.
    const TutorialTaskData* CanActivate(std::string_view id) const;
    void StartTask(const std::string& id);
    /// Completes and logs each, then saves once. A task that is complete already raises its event again.
    void CompleteTasks(const std::vector<std::string>& ids);
    void CompleteTasks(std::initializer_list<std::string> ids) { CompleteTasks(std::vector(ids)); }
    void CompleteTasks(const std::string& id) { CompleteTasks(std::vector{id}); }
    /// Without analytics and without saving.
    void CompleteTasks_Internal(const std::vector<std::string>& ids);
    /// Completes what the loaded player has evidently done.
    void CheckSpecialCases();

    std::string GetSaveText() const;
    void SaveData() const;
    /// Tasks without an entry keep their state, as all do when the text cannot be read.
    void LoadData(std::string_view json);
    void LoadDataLocal();
    /// Makes every task open again, for another account.
    void ResetTasks();

    /// In the order of the saved list. Entries are never added or removed.
    std::vector<TutorialTaskData> TutorialTasks;
    Engine::Event<const TutorialTaskData&> OnStartTask;
    Engine::Event<const TutorialTaskData&> OnTaskComplete;
    /// Started, and not completed since.
    std::map<std::string, const TutorialTaskData*> SubscripedTo_Start;
    /// The hint of the blocking task that is showing.
    std::optional<TutorialSceneData> BlockingTutorialCurrentActive;

private:
    void OnCreate() override;
    void ImplementationCompleteTask(const std::string& id);
};

} // namespace Quorvex
