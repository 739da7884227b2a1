#pragma once

#include "core/loading/IScreen.h"
#include "online/profile/ProfileScreenManager.h"

namespace Quorvex {

class Tab;

/// The dialog behind the top bar's avatar and gear: the profile and the settings, each on a tab.
class ProfileAndSettingsScreen : public Engine::Component, public IScreen {
public:
    /// Makes it, closed, with all the dialogs that it leads to.
    static ProfileAndSettingsScreen& Build(Engine::Object& canvas);

    /// On the profile tab.
    void Open() override;
    void Close() override { GetObject().SetActive(false); }
    void Button_Open() { Open(); }
    void Button_OpenSettings();
    void Button_Close() { Close(); }

    ProfileScreenManager& Profile() const { return *_profile; }

private:
    void OpenTab(Tab& tab);

    std::vector<Engine::Ref<Tab>> _Tabs;
    Engine::Ref<ProfileScreenManager> _profile;
};

} // namespace Quorvex
