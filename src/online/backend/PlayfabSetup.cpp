/*
 * Starts the backend side of the game: it copies the settings into PersistentData, creates the
 * online client and tries the stored login. A failed login comes back to OnLoginFailed, which
 * chooses between the login scene, a login by device id and offline play. That choice rests on the
 * error code, the new-player flag, which a successful login clears, and the progress of the
 * tutorial, which is therefore loaded before the login starts. Routines that have to last into
 * another scene run on PersistentData, not on this component.
 */
#include "online/backend/PlayfabSetup.h"

#include "core/loading/SceneNames.h"
#include "core/localization/Localization.h"
#include "core/startup/InitializationController.h"
#include "core/startup/StartupNotices.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "online/backend/PlayfabManagerOffline.h"
#include "platform/DeviceIdentity.h"
#include "platform/Settings.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "protocol/Codec.h"

namespace Quorvex {

using Protocol::ErrorCode;

namespace {

// Only the e-mail login needs these two values. With either of them missing the attempt is
// skipped, and the player is asked in the login scene.
bool LacksStoredPassword() {
    return PrefsManager::GetPreferedLogin() == PrefsManager::EmailPasswordLogin &&
           (PrefsManager::GetEmail().empty() || PrefsManager::GetPassword().empty());
}

void HideReport() {
    if (InfoBox::Instance) {
        InfoBox::Instance->HidePopup();
    }
}

/// Whether the id by which this device logs in is new because the stored one was damaged.
bool HasLostDeviceKey() {
    return PrefsManager::GetPreferedLogin() == PrefsManager::DeviceIDLogin &&
           Engine::Service<Platform::DeviceIdentity>().Replaced;
}

/// Tells it in the login scene, whose box it needs.
Engine::Routine Coroutine_ReportLostDeviceKey() {
    // Both conditions are checked again on each frame, since the scene can be active before its
    // box exists. The routine is started before the scene is even requested, so it may wait for
    // many frames.
    const Engine::Scenes& scenes = Engine::Scenes::Get();
    while (scenes.Active().Name() != SceneNames::Login || !InfoBox::Instance) {
        co_await Engine::NextFrame();
    }
    InfoBox::Instance->Show(Localization::GetText("Damaged save"),
                            Localization::GetText("This device's key to your account could not be read. If you linked "
                                                  "the account to a sign-in or an e-mail address, log in with that; "
                                                  "otherwise start as a new player."));
}

} // namespace

PlayfabSetup& PlayfabSetup::Build() {
    using Protocol::CloudScriptRevisionOption;
    const auto& settings = Engine::Service<Platform::Settings>();
    auto& setup = Engine::Object::Create("PlayfabSetup").Add<PlayfabSetup>();
    setup.Revision = settings.Revision;
    // The setting is a plain text, wrapped as a JSON string so that the enum's own conversion can
    // read it. A text that names no option gives Live.
    setup.RevisionOption = Base::FromJson<CloudScriptRevisionOption>(Base::Json(settings.RevisionOption))
                               .ValueOr(CloudScriptRevisionOption::Live);
    setup.GameDataID = settings.GameDataID;
    return setup;
}

void PlayfabSetup::OnStart() {
    // These values are in place before the client is created and the login begins.
    PersistentData& data = *PersistentData::Instance;
    data.PlayfabRevision = Revision;
    data.PlayfabRevisionOption = RevisionOption;
    data.GameDataID = GameDataID;
    TutorialTaskManager::Instance->LoadDataLocal();
    if (auto* notices = Engine::FindService<StartupNotices>(); notices && !notices->IsEmpty()) {
        data.StartRoutine(notices->Coroutine_Show());
    }

    manager = PlayfabManager::CreateOnline();
    // Checked after the client is created, so that the login scene finds one even though no login
    // was tried here.
    if (LacksStoredPassword()) {
        SetupLoginScene();
        return;
    }
    // Clearing the flag on success is what later lets OnLoginFailed tell a returning player from a
    // new one.
    manager->Login([] { PrefsManager::SetNewPlayerFlag(false); },
                   Engine::Guarded(this, [this](const Protocol::BackendError* error) { OnLoginFailed(error); }));
}

void PlayfabSetup::OnLoginFailed(const Protocol::BackendError* error) {
    // A failure without an error object is handled like a missing account.
    switch (error != nullptr ? error->Code : ErrorCode::AccountNotFound) {
    case ErrorCode::AccountNotFound:
    case ErrorCode::AccountDeleted:
        // A replaced device id matters only to somebody who had progress: the flag is cleared or
        // the "AttackButton" task is done. For example, with a replaced id, the flag still set and
        // the task not done, this branch and the next two are passed over, and the player goes on
        // offline.
        if (HasLostDeviceKey() &&
            (!PrefsManager::GetNewPlayerFlag() || TutorialTaskManager::Instance->IsComplete("AttackButton"))) {
            // The player had an account, which another login may still open.
            PersistentData::Instance->StartRoutine(Coroutine_ReportLostDeviceKey());
            SetupLoginScene();
        } else if (!PrefsManager::GetNewPlayerFlag()) {
            SetupLoginScene();
        } else if (TutorialTaskManager::Instance->IsComplete("AttackButton")) {
            // A new player who has done this task is past the point where offline play would
            // begin, and goes on with a login by device id.
            manager->LoginWithDeviceID({}, {}, {}, true);
        } else {
            PlayfabManagerOffline::TakeOver();
        }
        HideReport();
        break;
    case ErrorCode::WrongPassword:
        SetupLoginScene();
        HideReport();
        break;
    case ErrorCode::ConnectionError:
        // The connectivity box's retry repeats the login.
        break;
    default:
        // Other errors are reported in the box, so the scene must not change before the player has
        // closed it.
        StartRoutine(Coroutine_LoginSceneAfterReport());
    }
}

Engine::Routine PlayfabSetup::Coroutine_LoginSceneAfterReport() {
    // A box that is missing or already closed ends the wait at once, and the login scene is
    // requested without delay.
    while (InfoBox::Instance && InfoBox::Instance->GetObject().IsActive()) {
        co_await Engine::NextFrame();
    }
    SetupLoginScene();
}

void PlayfabSetup::SetupLoginScene() {
    InitializationController::Instance->LoadLoginSceneWhenReady();
}

} // namespace Quorvex
