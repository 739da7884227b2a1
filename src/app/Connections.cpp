/*
 * Fills hooks of GameLinks with functions of the battle, ship and developer code, and has finished
 * HTTP work polled in the input phase of each frame. It needs a current world.
 */
#include "app/Wiring.h"

#include "app/developer/DebugScreen.h"
#include "battle/opponents/BotAutomaticConfigurator.h"
#include "core/GameLinks.h"
#include "core/framework/SingletonExecutionManager.h"
#include "engine/scene/World.h"
#include "platform/HttpClient.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

void MakeConnections() {
    Engine::World::Current().AddSystem(Engine::Phase::Input, [] { Engine::Service<Platform::HttpClient>().Poll(); });
    SingletonExecutionManager::OnRuntimeInitialization();
    GameLinks::Get().AutoEquip.AddUnowned(BotAutomaticConfigurator::AutoEquip);
    // Evaluated at each call: the mode is on while a DebugScreen exists, and
    // BuildPersistentObjects makes one when the Developer option is set.
    GameLinks::Get().IsDeveloperMode = [] { return static_cast<bool>(DebugScreen::Instance); };
    GameLinks::Get().EnableOutlines.AddUnowned(ShipModel::EnableAllOutlines);
    ConnectBackend();
    ConnectAccounts();
    ConnectCounters();
}

} // namespace Quorvex
