#pragma once

#include "core/framework/SceneSingleton.h"
#include "progression/tutorial/TutorialTaskManager.h"

namespace Quorvex {

/// The hints of one scene. Each is shown when the scene starts, or its task is started, if the task can be activated
/// then, and hidden when the task is completed.
class TutorialFleetScene : public SceneSingleton<TutorialFleetScene> {
public:
    /// The order decides which of two blocking hints shows.
    std::vector<TutorialSceneData> TutorialSceneDatas;

private:
    void OnStart() override;
    void OnStartTask(const TutorialTaskData& task);
    void OnTaskComplete(const TutorialTaskData& task);
    const TutorialSceneData* FindEntry(const std::string& id) const;
};

} // namespace Quorvex
