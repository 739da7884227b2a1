/*
 * Opens the popup on one tab, closing the tabs beforehand so that two pages are not left open
 * together.
 */
#include "progression/quests/views/QuestsScreen.h"

#include "core/loading/ScreenManager.h"
#include "core/ui/widgets/Tab.h"

namespace Quorvex {

void QuestsScreen::Open() {
    CloseTabs();
    _Tabs.front()->OpenScreen();
    GetObject().SetActive(true);
}

void QuestsScreen::OpenDailyTasks() {
    // Goes before the activation, since this object is a screen too and could be closed again.
    ScreenManager::CloseAllScreens();
    CloseTabs();
    GetObject().SetActive(true);
    _DailyTasksTab->OpenScreen();
}

void QuestsScreen::CloseTabs() {
    for (const auto& tab : _Tabs) {
        tab->CloseScreen();
    }
}

} // namespace Quorvex
