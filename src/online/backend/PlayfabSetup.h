#pragma once

#include "online/backend/PlayfabManager.h"

namespace Quorvex {

/// The backend's part of the start-up: makes the online client and logs in the stored way. Without an account it
/// leads a new player to offline play or to a new account, and anybody else to the login scene.
class PlayfabSetup : public Engine::Component {
public:
    /// Makes it, as a root, with the values of the settings.
    static PlayfabSetup& Build();
    /// Loads the login scene as soon as the start-up allows it.
    static void SetupLoginScene();

    Engine::Ref<PlayfabManager> manager;
    int Revision = 0;
    Protocol::CloudScriptRevisionOption RevisionOption{};
    std::string GameDataID;

private:
    void OnStart() override;
    void OnLoginFailed(const Protocol::BackendError* error);
    Engine::Routine Coroutine_LoginSceneAfterReport();
};

} // namespace Quorvex
