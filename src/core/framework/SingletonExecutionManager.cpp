/*
 * Finds the singletons of the loaded scenes and initializes them in two passes. The search for
 * `ISingleton` starts only after the `SingletonRoot` pass is through, so it sees the scene as that
 * pass left it.
 */
#include "core/framework/SingletonExecutionManager.h"

#include "core/framework/ISingleton.h"
#include "core/framework/PersonalUtility.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/PerRun.h"

namespace Quorvex {

namespace {

Engine::PerRun<bool> subscribed;

template <class T>
std::vector<Engine::Ref<T>> FindAll() {
    // Turned into `Ref`s before anything is initialized, so a target destroyed during the loop
    // reads as empty instead of dangling.
    const std::vector<T*> found = PersonalUtility::FindComponentsInScene<T>();
    return {found.begin(), found.end()};
}

template <class T>
void InitializeAll(const std::vector<Engine::Ref<T>>& targets) {
    for (const Engine::Ref<T>& target : targets) {
        // A duplicate that came earlier may have taken this one with it.
        if (target) {
            Engine::RunGuarded([&] { target->Initialize(); });
        }
    }
}

} // namespace

void SingletonExecutionManager::OnRuntimeInitialization() {
    Initialize();
    // `exchange` returns the old value, so the handler is added once per run.
    if (!std::exchange(*subscribed, true)) {
        Engine::Scenes::Get().OnLoaded.AddUnowned([](Engine::Scene&, Engine::LoadMode) { Initialize(); });
    }
}

void SingletonExecutionManager::Initialize() {
    InitializeAll(FindAll<SingletonRoot>());
    InitializeAll(FindAll<ISingleton>());
}

} // namespace Quorvex
