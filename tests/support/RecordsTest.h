#pragma once

#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/GameTest.h"

namespace Quorvex {

/// A test with the game's content, its services and a blank player, but no screen. No frame has run yet.
class RecordsTest : public GameTest {
protected:
    void SetUp() override {
        StartEmpty();
        Engine::Scenes::Get().Register("Records", [] {
            const auto& content = Engine::Object::Create("GameDataManager").Add<GameDataManager>();
            Engine::Object::Create("PersistentData").Add<PersistentData>().DataHolder = content.Tables;
        });
        Engine::Scenes::Get().LoadNow("Records");
    }

    static GameDataManager& Content() { return *GameDataManager::Instance; }
    static DataHolder& Tables() { return PersistentData::Instance->DataHolder; }
    static AllPlayerData& Records() { return *PersistentData::Instance->AllPlayerData; }
    static PlayerData& Private() { return Records().PlayerData; }
    static PlayerDataPublic& Public() { return *Records().PlayerDataPublic; }
    static const ShipData& Starter() { return *Content().FindTemplateByID(Catalogue::StarterHullID); }

    /// Makes this the player's level, with all the research that it allows.
    static void ReachLevel(int level) {
        Public().Level = level;
        Private().UnlockedResearchID.clear();
        for (const ShipComponentData& component : Content().ShipComponents) {
            if (component.Level <= level) {
                component.OnBuy();
            }
        }
    }

    /// Gives the player a build of the ship, in the first fleet.
    static std::shared_ptr<PlayerShipData> AddToFleet(const ShipData& ship) {
        if (Public().PlayerFleeets.empty()) {
            Public().PlayerFleeets.push_back(std::make_shared<FleetConfigurationData>(true));
        }
        auto build = std::make_shared<PlayerShipData>(ship);
        Public().PlayerShips.push_back(build);
        Public().PlayerFleeets.front()->ShipsList.push_back({.ShipDataUniqueID = build->UniqueID});
        return build;
    }
};

} // namespace Quorvex
