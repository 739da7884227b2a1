// Logging in, the tutorial's tasks and the analytics, joined to the core and to their outside services.

#include "app/Wiring.h"

#include "app/AppOptions.h"
#include "app/backend/ToInstance.h"
#include "base/Clock.h"
#include "core/GameLinks.h"
#include "engine/scene/World.h"
#include "online/accounts/NetworkConnectivityInfoBox.h"
#include "online/accounts/sandbox/SandboxProviders.h"
#include "online/analytics/FirebaseManager.h"
#include "online/analytics/PolledPushMessaging.h"
#include "online/social/ClipboardShareSheet.h"
#include "platform/Folders.h"
#include "platform/analytics/LocalAnalytics.h"
#include "progression/tutorial/TutorialTaskManager.h"

namespace Quorvex {

// The Clock service must be provided before this runs, because the analytics take it as they are
// constructed.
void ProvideAccountServices(Engine::World& world, const AppOptions& options) {
    using namespace Platform;
    // A data folder given in the options also takes in the state: with "/tmp/q" the analytics get
    // "/tmp/q/state". Only without one is the platform's state folder used.
    const std::string stateFolder = options.DataFolder.empty() ? Folders::State() : options.DataFolder + "/state";
    world.Provide<Analytics>(std::make_shared<LocalAnalytics>(stateFolder, Engine::Service<Base::Clock>()));
    world.Provide<PushMessaging>(std::make_shared<PolledPushMessaging>());
    world.Provide<GooglePlayGames>(std::make_shared<SandboxGooglePlayGames>());
    world.Provide<FacebookLogin>(std::make_shared<SandboxFacebookLogin>());
    world.Provide<ShareSheet>(std::make_shared<ClipboardShareSheet>());
    world.Provide<AppleSignIn>(std::make_shared<SandboxAppleSignIn>());
}

// May run before the managers exist: handlers joined through ToInstance look the manager up each
// time the event is raised, and do nothing while there is none.
void ConnectAccounts() {
    GameLinks& links = GameLinks::Get();
    // Assigned, not added to an event, so the link has this one handler. The box must be live
    // whenever the link is called.
    links.CheckConnectivity = [](GameLinks::Action onSuccess) {
        NetworkConnectivityInfoBox::Instance->CheckConnectivity(std::move(onSuccess));
    };
    ToInstance<NetworkConnectivityInfoBox>(links.OpenConnectivityBox, &NetworkConnectivityInfoBox::Open);

    ToInstance<FirebaseManager>(links.LogLevelUp, &FirebaseManager::LogLevelUp);
    ToInstance<FirebaseManager>(links.LogJourneyMissions, &FirebaseManager::LogJourneyMissions);

    using Tutorial = TutorialTaskManager;
    // The caller needs an answer, which a ToInstance handler cannot give back, so this link is a
    // plain function. While no tutorial manager is live, it reports each task as not complete.
    links.IsTutorialTaskComplete = [](GameLinks::Text id) {
        return Tutorial::Instance && Tutorial::Instance->IsComplete(id);
    };
    ToInstance<Tutorial>(links.CheckSpecialCases, &Tutorial::CheckSpecialCases);
    ToInstance<Tutorial>(links.StartTutorialTask, &Tutorial::StartTask);
    ToInstance<Tutorial>(links.CompleteTutorialTask,
                         [](Tutorial& tutorial, GameLinks::Text id) { tutorial.CompleteTasks(id); });
}

} // namespace Quorvex
