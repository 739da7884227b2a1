#pragma once

#include "core/framework/PersistentSceneSingleton.h"

namespace Quorvex {

enum class LoadingCheckEnum { SplashScreen = 0, QualitySettings = 1, PlayFab = 2, PlayerLoading = 3, Benchmark = 4 };

enum class LoadingChecklistState { NotInitialized = 0, Finished = 1, Failed = 2, InProgress = 3 };

/// One thing that the start-up waits for.
struct LoadingChecklistData {
    LoadingCheckEnum ID = LoadingCheckEnum::SplashScreen;
    LoadingChecklistState State = LoadingChecklistState::NotInitialized;
    /// Runs each time the item is set to `Finished`. It may clear or replace itself.
    std::function<void()> OnFinishEvent = nullptr;
};

/// The start-up checklist. The splash, the quality step, the login and the player loading tick their items off in any
/// order; when all are finished it loads the home screen or the tutorial. A logout goes through it again.
class InitializationController : public PersistentSceneSingleton<InitializationController> {
public:
    std::vector<LoadingChecklistData> LoadingChecklist{{LoadingCheckEnum::SplashScreen},
                                                       {LoadingCheckEnum::QualitySettings},
                                                       {LoadingCheckEnum::PlayFab},
                                                       {LoadingCheckEnum::PlayerLoading},
                                                       {LoadingCheckEnum::Benchmark}};

    /// Starts the sequence; only the first call resets the items.
    void Init();
    void SetStatus(LoadingCheckEnum ID, LoadingChecklistState state);
    bool HasFinished(LoadingCheckEnum ID) { return GetItem(ID).State == LoadingChecklistState::Finished; }
    bool CheckIfInitFinished() const;
    LoadingChecklistData& GetItem(LoadingCheckEnum ID);
    void FinishLoading();

    /// For a returning player without an account: loads "LoginScene", once, as soon as the splash and the benchmark
    /// have finished.
    void LoadLoginSceneWhenReady();

private:
    void OnConnected();
    Engine::Routine Coroutine_WaitForExecution();

    bool _listInitialized = false;
    Engine::RoutineHandle _wait;
};

} // namespace Quorvex
