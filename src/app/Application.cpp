/*
 * Starts a run of the game and steps it. Construction checks the content folder, provides the
 * services, then registers assets and scenes and makes the connections, so that the first scene
 * finds all of them in place.
 */
#include "app/Application.h"

#include "app/FirstScene.h"
#include "app/Wiring.h"
#include "base/Files.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "platform/HttpClient.h"

#include <stdexcept>

namespace Quorvex {

Application::Application(AppOptions options) : _world(options.Seed) {
    if (const std::filesystem::path content = ContentFolder(); !std::filesystem::is_directory(content)) {
        throw std::runtime_error(fmt::format("the game's files are missing from {}", content.string()));
    }
    Engine::Screen::SetSize(options.Size);
    // Must come before RegisterAssets, which prepares the sound effects only if it finds a mixer
    // among the services.
    ProvideServices(_world, options);
    RegisterAssets();
    RegisterScenes(Engine::Scenes::Get());
    MakeConnections();
    if (options.LoadFirstScene) {
        LoadFirstScene(Engine::Scenes::Get(), BuildFirstScene);
    }
}

void Application::Step(float realSeconds) {
    Engine::InputFeed::BeginFrame();
    _world.Step(realSeconds);
}

// Finishes the HTTP requests before it settles the world.
void Application::Settle() {
    Engine::Service<Platform::HttpClient>().WaitForAll();
    _world.Settle();
}

std::filesystem::path ContentFolder() {
    return Base::Files::ShareFolder() / "content";
}

} // namespace Quorvex
