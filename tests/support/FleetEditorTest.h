#pragma once

#include "building/fleet/editor/FleetEditSceneManager.h"
#include "data/GameDataManager.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "protocol/Names.h"
#include "tests/support/HomeTest.h"

namespace Quorvex {

/// An online player past the tutorial, with two ships and a free slot, for the fleet editor and the ship shop.
class FleetEditorTest : public HomeTest {
protected:
    void SetUp() override {
        StartOnline();
        for (TutorialTaskData& task : TutorialTaskManager::Instance->TutorialTasks) {
            task.Completed = true;
        }
    }

    static FleetEditSceneManager& Editor() { return *FleetEditSceneManager::Instance; }
    static PlayerDataPublic& Profile() { return *Records().PlayerDataPublic; }
    static FleetConfigurationData& FleetInUse() { return *Profile().PlayerFleeets.at(0); }

    /// Gives the player an empty hull in a new slot.
    static PlayerShipData& Own(std::string_view hull) {
        const auto ship = std::make_shared<PlayerShipData>(*GameDataManager::Instance->FindTemplate(hull));
        Profile().PlayerShips.push_back(ship);
        Player().ShipSlots.push_back({ship->UniqueID});
        return *ship;
    }

    /// Saves the records, and loads the scene.
    void Open(const char* scene = SceneNames::FleetEdit) {
        constexpr int FramesToFill = 8;
        Save();
        Engine::Scenes::Get().LoadNow(scene);
        Game().Step(FramesToFill);
    }

    /// Plays the lines with the backend in a faulty state, lets the request fail, and dismisses the report.
    void PlayWithBackend(std::string_view state, std::string_view lines) {
        Game().Errors().Announce("", false);
        Play(fmt::format("backend {}\n {}\n wait 4\n backend up", state, lines));
        EXPECT_TRUE(Game().TryTap("Retry", 1.0f) || Game().TryTap("InfoBox/OK", 1.0f)) << "the player was not told";
    }

    PlayerDataPublic StoredProfile() { return Stored<PlayerDataPublic>(Protocol::UserDataKey::PlayerDataPublic); }
};

} // namespace Quorvex
