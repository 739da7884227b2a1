#pragma once

#include "core/framework/SceneSingleton.h"
#include "core/loading/IScreen.h"

namespace Quorvex {

class Tab;

/// The tabbed popup that lists the quests.
class QuestsScreen : public SceneSingleton<QuestsScreen>, public IScreen {
public:
    /// Inactive, under a canvas.
    static QuestsScreen& Build(Engine::Object& canvas);

    /// On its first tab.
    void Open() override;
    /// Closes every other screen first.
    void OpenDailyTasks();
    void Close() override { GetObject().SetActive(false); }
    void Button_Open() { Open(); }
    void Button_Close() { Close(); }

private:
    void CloseTabs();

    std::vector<Engine::Ref<Tab>> _Tabs;
    Engine::Ref<Tab> _DailyTasksTab;
};

} // namespace Quorvex
