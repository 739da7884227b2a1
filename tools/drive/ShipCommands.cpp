/*
 * Gives the player components through their own `OnBuy`, then saves and lets the game run until
 * the save is done.
 */
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "tools/drive/CommandTable.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Failure.h"

namespace Quorvex::Drive {
namespace {

void GrantResearch(const Call& call) {
    const GameDataManager& game = *GameDataManager::Instance;
    // Names are handled in order, so an unknown one fails after those before it were granted, and
    // before the save below.
    for (const std::string& name : call.Words) {
        const ShipComponentData* component = game.FindComponent(game.ComponentIDOf(name));
        if (component == nullptr) {
            throw Failure("there is no component named {}", name);
        }
        component->OnBuy();
    }
    const Engine::Task<> saving = PersistentData::Instance->SavePlayerData();
    call.Game.WaitUntil([&saving] { return saving.IsDone(); }, "the research to be saved");
}

} // namespace

void AddShipCommands(CommandTable& table) {
    table.Add("grant-research COMPONENT ...", "gives the player these components for free", GrantResearch);
}

} // namespace Quorvex::Drive
