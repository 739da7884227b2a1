#pragma once

#include "core/framework/Popup.h"

namespace Engine {
class Button;
}

namespace Quorvex {

/// Links Google, Facebook and Apple identities to the account, and unlinks them. It closes after each success.
class ConnectAccountsPanel : public Popup<ConnectAccountsPanel> {
public:
    static ConnectAccountsPanel& Build(Engine::Object& canvas);

    void ShowPopup() override;
    void Button_LinkAccountWithGoogle();
    void Button_LinkAccountWithApple();
    void Button_LinkAccountWithFacebook();
    void Button_LogoutAccountWithGoogle();
    void Button_LogoutAccountWithFacebook();
    void Button_LogoutAccountWithApple();

private:
    std::function<void()> HideWhenDone();

    Engine::Ref<Engine::Button> _GoogleAccountButton;
    Engine::Ref<Engine::Button> _FacebookAccountButton;
    Engine::Ref<Engine::Button> _AppleAccountButton;
    Engine::Ref<Engine::Button> _UnlinkGoogle;
    Engine::Ref<Engine::Button> _UnlinkFacebook;
    /// Never shown, since an Apple identity cannot be unlinked.
    Engine::Ref<Engine::Button> _UnlinkApple;
};

} // namespace Quorvex
