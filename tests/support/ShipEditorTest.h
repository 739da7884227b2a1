#pragma once

#include "building/ship/ShipBuildManager.h"
#include "building/ship/UIShip.h"
#include "building/ship/UI_ShipField.h"
#include "core/loading/SceneNames.h"
#include "data/GameDataManager.h"
#include "protocol/Names.h"
#include "tests/support/OnlineTest.h"

namespace Quorvex {

/// An online player in the ship editor. The fleet editors that it leads back to are empty scenes.
class ShipEditorTest : public OnlineTest {
protected:
    void SetUp() override {
        StartOnline();
        Engine::Scenes::Get().Register(SceneNames::FleetEdit, [] {});
        Engine::Scenes::Get().Register(SceneNames::FleetEditChallenge, [] {});
    }

    /// Gives the player a new ship with these component ids in its first slots, and opens it.
    void Edit(std::string_view hull, std::vector<int> fit = {}, const char* scene = SceneNames::ShipEdit) {
        Data().ActiveShipData = std::make_shared<PlayerShipData>(*GameDataManager::Instance->FindTemplate(hull));
        std::ranges::copy(fit, Record().AssignedComponentIntegerIDs.begin());
        Records().PlayerDataPublic->PlayerShips.push_back(Data().ActiveShipData);
        Save();
        Engine::Scenes::Get().Load(scene);
        Game().WaitForScene(scene);
        Game().WaitUntil([] { return Editor().ActiveShip && Shown().IsInitialized(); }, "the ship");
        Game().Step(2);
    }

    static ShipBuildManager& Editor() { return *ShipBuildManager::Instance; }
    static UIShip& Shown() { return *Editor().ActiveShip; }
    static PlayerShipData& Record() { return *Data().ActiveShipData; }
    static std::vector<int> Fit() { return Shown().ShipData->ComponentIDs(); }

    PlayerShipData StoredShip() {
        auto stored = Stored<PlayerDataPublic>(Protocol::UserDataKey::PlayerDataPublic);
        return *stored.FindShip(Record().UniqueID);
    }
};

} // namespace Quorvex
