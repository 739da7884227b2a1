/*
 * Switches the dialog between its profile tab, first in _Tabs, and its settings tab, the last one.
 */
#include "online/profile/ProfileAndSettingsScreen.h"

#include "core/loading/ScreenManager.h"
#include "core/ui/widgets/Tab.h"

namespace Quorvex {

void ProfileAndSettingsScreen::Open() {
    OpenTab(*_Tabs.front());
}

void ProfileAndSettingsScreen::Button_OpenSettings() {
    OpenTab(*_Tabs.back());
}

void ProfileAndSettingsScreen::OpenTab(Tab& tab) {
    // Other screens close first; the dialog is activated last, so it ends up open even if it was
    // among them.
    ScreenManager::CloseAllScreens();
    for (const Engine::Ref<Tab>& other : _Tabs) {
        other->CloseScreen();
    }
    tab.OpenScreen();
    GetObject().SetActive(true);
}

} // namespace Quorvex
