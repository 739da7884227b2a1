#include "app/Wiring.h"

#include "core/framework/SingletonExecutionManager.h"
#include "engine/scene/World.h"
#include "platform/HttpClient.h"

namespace Quorvex {

void MakeConnections([[maybe_unused]] const AppOptions& options) {
    Engine::World::Current().AddSystem(Engine::Phase::Input, [] { Engine::Service<Platform::HttpClient>().Poll(); });
    SingletonExecutionManager::OnRuntimeInitialization();
}

} // namespace Quorvex
