/*
 * Drives the start-up from a checklist that other classes tick off. Init checks the connection;
 * OnConnected then applies the stored graphics settings, finishes or launches the benchmark, and
 * starts a routine that polls the list each frame. SetStatus records a state, runs the item's hook
 * and moves the loading bar. Once all items are finished, the routine calls FinishLoading.
 */
#include "core/startup/InitializationController.h"

#include "core/GameLinks.h"
#include "core/loading/SceneLoader.h"
#include "core/quality/QualityManager.h"
#include "core/startup/LoadingBar.h"
#include "core/startup/SplashSceneManager.h"

namespace Quorvex {

void InitializationController::Init() {
    // `exchange` returns the old flag, so a second Init leaves finished items finished and only
    // repeats the connectivity check.
    if (!std::exchange(_listInitialized, true)) {
        for (LoadingChecklistData& item : LoadingChecklist) {
            item.State = LoadingChecklistState::NotInitialized;
        }
    }
    GameLinks::Get().CheckConnectivity(Engine::Guarded(this, [this] { OnConnected(); }));
}

void InitializationController::OnConnected() {
    // Must come first: HasSettings below looks at what this loads.
    QualityManager::Instance->LoadSettings();
    // The benchmark needs the splash screen. A failed account deletion gets here later, with the settings wiped.
    if (QualityManager::Instance->HasSettings() || !SplashSceneManager::Instance) {
        SetStatus(LoadingCheckEnum::Benchmark, LoadingChecklistState::Finished);
    } else {
        SceneLoader::LoadScene(SceneNames::Benchmark, false, Engine::LoadMode::Additive);
    }
    // This can run again after a retry. Stopping the earlier routine keeps two of them from both
    // reaching FinishLoading.
    _wait.Stop();
    _wait = StartRoutine(Coroutine_WaitForExecution());
}

void InitializationController::SetStatus(LoadingCheckEnum ID, LoadingChecklistState state) {
    LoadingChecklistData& item = GetItem(ID);
    item.State = state;
    // Calls a copy, because the hook may clear OnFinishEvent and would otherwise destroy itself
    // while running.
    if (const auto hook = item.OnFinishEvent; hook && state == LoadingChecklistState::Finished) {
        hook();
    }
    if (LoadingBar::Instance) {
        // Two finished items out of five give a progress of 0.4.
        const auto finished =
            std::ranges::count(LoadingChecklist, LoadingChecklistState::Finished, &LoadingChecklistData::State);
        LoadingBar::Instance->UpdateProgress(static_cast<float>(finished) /
                                             static_cast<float>(LoadingChecklist.size()));
    }
}

bool InitializationController::CheckIfInitFinished() const {
    return std::ranges::all_of(LoadingChecklist, [](const LoadingChecklistData& item) {
        return item.State == LoadingChecklistState::Finished;
    });
}

LoadingChecklistData& InitializationController::GetItem(LoadingCheckEnum ID) {
    const auto item = std::ranges::find(LoadingChecklist, ID, &LoadingChecklistData::ID);
    // For an ID that is not listed, the index equals the size and `at` throws.
    return LoadingChecklist.at(static_cast<std::size_t>(item - LoadingChecklist.begin()));
}

void InitializationController::FinishLoading() {
    const bool tutorialDone = GameLinks::Get().IsTutorialTaskComplete("StartBattle");
    SceneLoader::LoadScene(tutorialDone ? SceneNames::Fleet : SceneNames::TutorialStart, false);
}

// Waits for one item at a time. If the splash is unfinished, its hook calls this again, which then
// finds the splash done and moves on to the benchmark in the same way.
void InitializationController::LoadLoginSceneWhenReady() {
    for (const LoadingCheckEnum ID : {LoadingCheckEnum::SplashScreen, LoadingCheckEnum::Benchmark}) {
        if (!HasFinished(ID)) {
            // The hook takes itself away: the item finishes again whenever a connectivity check is retried.
            GetItem(ID).OnFinishEvent = [this, ID] {
                GetItem(ID).OnFinishEvent = nullptr;
                LoadLoginSceneWhenReady();
            };
            return;
        }
    }
    SceneLoader::LoadScene(SceneNames::Login, false);
}

Engine::Routine InitializationController::Coroutine_WaitForExecution() {
    while (!CheckIfInitFinished()) {
        co_await Engine::NextFrame();
    }
    FinishLoading();
}

} // namespace Quorvex
