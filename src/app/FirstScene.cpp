/*
 * Builds the opening scenes and the objects that last for the whole run. BuildFirstScene makes the
 * persistent managers, canvas and overlays before the pre-splash screen, and BuildSplashScene adds
 * only what belongs to the splash. Content is read and checked before the first manager is
 * created. An exception thrown here reaches the caller of LoadFirstScene and so ends the start-up.
 */
#include "app/FirstScene.h"

#include "app/Wiring.h"
#include "app/developer/CheatCodes.h"
#include "app/developer/DebugScreen.h"
#include "core/audio/AudioContoller.h"
#include "core/framework/PersistentCanvas.h"
#include "core/loading/LoadingScreen.h"
#include "core/localization/LocalizationChanger.h"
#include "core/quality/QualityManager.h"
#include "core/startup/InitializationController.h"
#include "core/startup/PreSplashSceneManager.h"
#include "core/startup/SplashSceneManager.h"
#include "core/ui/Theme.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/ContentReader.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "online/accounts/AppleManager.h"
#include "online/accounts/NetworkConnectivityInfoBox.h"
#include "online/accounts/sandbox/SandboxSignInDialog.h"
#include "online/analytics/FirebaseManager.h"
#include "online/backend/PlayfabSetup.h"
#include "online/social/PlayfabPushNotifications.h"
#include "progression/tutorial/HighlightsManager.h"
#include "progression/tutorial/TutorialTaskManager.h"

#include <stdexcept>

namespace Quorvex {
namespace {

using Engine::Object;

void BuildCoreManagers() {
    ContentReader content(ContentFolder());
    std::vector<QualitySetting> presets = QualityManager::ReadPresets(content);
    AudioContoller::Sounds sounds = AudioContoller::ReadSounds(content);
    std::vector<TutorialTaskData> tasks = TutorialTaskManager::ReadTasks(content);
    // The outcome is asked for once, after all three reads, so faults from any of them count.
    // Nothing has been created yet, so broken content leaves no half-built managers behind.
    if (const Base::Result<> outcome = content.Outcome(); !outcome) {
        throw std::runtime_error("The game's content is broken:\n" + outcome.Message());
    }
    const auto& gameData = Object::Create("GameDataManager").Add<GameDataManager>();

    auto& data = Object::Create("PersistentData").Add<PersistentData>();
    // This is why GameDataManager is created first: PersistentData takes its tables from it.
    data.DataHolder = gameData.Tables;
    data.DefaultFlag = Engine::Sprite::FromIcon("flag");
    data.DefaultAvatarPicture = Engine::Sprite::FromIcon("account");
    data.PlayerColor = Theme::OwnSide;
    data.EnemyColors = {Theme::EnemySide};

    // The presets, like the sounds and tasks below, are moved into their manager, so the locals
    // must not be read after this.
    Object::Create("QualityManager").Add<QualityManager>(std::move(presets));
    AudioContoller::Build(Object::Create("AudioContoller"), std::move(sounds));
    Object::Create("TutorialTaskManager").Add<TutorialTaskManager>(std::move(tasks));
}

/// One line for each persistent singleton, on an object of its own. They are bound in this order.
void BuildManagers() {
    BuildCoreManagers();
    // Add returns the new component, and GetObject leads back to its object, so both components
    // share one object.
    Object::Create("FirebaseManager").Add<FirebaseManager>().GetObject().Add<PlayfabPushNotifications>();
    Object::Create("AppleManager").Add<AppleManager>();
    BuildStoreManagers();
    Object::Create("InitializationController").Add<InitializationController>();
    Object::Create("LocalizationChanger").Add<LocalizationChanger>();
    Object::Create("HighlightsManager").Add<HighlightsManager>();
}

/// One line for each overlay or popup that serves every scene. Each brings its own sort order.
void BuildOverlays(Object& canvas) {
    LoadingScreen::Build(canvas);
    SandboxSignInDialog::Build(canvas);
    BuildStoreOverlays(canvas);
    NetworkConnectivityInfoBox::Build(canvas);
}

} // namespace

void BuildPersistentObjects() {
    BuildManagers();
    Object& canvas = Engine::Canvas::Create("PersistentCanvas", Theme::Order::Loading).GetObject();
    canvas.Add<PersistentCanvas>();
    BuildOverlays(canvas);
    // The options are read from the services, so ProvideServices must have run. The debug screen
    // is also what GameLinks::IsDeveloperMode looks for, so building it switches that mode on.
    if (Engine::Service<AppOptions>().Developer) {
        DebugScreen::Build();
        Object::Create("CheatCodes").Add<CheatCodes>();
    }
}

void BuildFirstScene() {
    // If this throws, the pre-splash screen is not built.
    BuildPersistentObjects();
    PreSplashSceneManager::Build();
}

// Registered through AddScreen, which adds the dialogs after it. The persistent objects are left
// to BuildFirstScene, so loading the splash again does not make them twice.
void BuildSplashScene() {
    SplashSceneManager::Build();
    PlayfabSetup::Build();
}

} // namespace Quorvex
