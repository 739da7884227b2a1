#include "progression/map/MapSceneManager.h"

#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "progression/map/MapStarSystem.h"

namespace Quorvex {
namespace {

constexpr int FrameRate = 60;
constexpr float ClickSeconds = 0.3f;

MapStarSystem* SystemUnderPointer() {
    const auto hit =
        Engine::Physics::Raycast(Engine::Camera::Main()->ScreenPointToRay(Engine::Input::PointerPosition()));
    return hit ? hit->GetObject().Get<MapStarSystem>() : nullptr;
}

} // namespace

void MapSceneManager::OnStart() {
    Engine::Time::SetTargetFrameRate(FrameRate);
    LoadingScreen::Instance->Close();
}

void MapSceneManager::OnFrame() {
    if (Engine::Input::PointerPressed() && SystemUnderPointer() != nullptr) {
        StopAllRoutines();
        StartRoutine(Coroutine_Tap());
    }
}

Engine::Routine MapSceneManager::Coroutine_Tap() {
    for (float elapsed = 0.0f; elapsed < ClickSeconds;) {
        if (Engine::Input::PointerReleased() && !Engine::EventSystem::IsPointerOverUi()) {
            if (MapStarSystem* system = SystemUnderPointer()) {
                system->OnClick.Raise();
            }
            co_return;
        }
        elapsed += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
}

void MapSceneManager::Button_OpenMissionScreen() {
    SceneLoader::LoadScene(SceneNames::Missions);
}

void MapSceneManager::Button_OpenArenaScreen() {
    SceneLoader::LoadScene(SceneNames::Arena);
}

void MapSceneManager::Button_OpenChallengeScreen() {
    SceneLoader::LoadScene(SceneNames::Challenge);
}

} // namespace Quorvex
