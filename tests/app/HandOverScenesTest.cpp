/*
 * Opens scenes that rely on data from the screen before them, with that data absent or damaged.
 * The parameterised test clears all of the handed-over data, lets a case put back a part of it,
 * and expects a message and a home screen that still works. The second fixture hands over an
 * opponent whose fleet list holds a null entry, and there the scene must stay open.
 */
#include "battle/flow/BattleSceneManager.h"
#include "battle/modes/BattleArenaSceneManager.h"
#include "tests/online/LoginTest.h"

namespace Quorvex {
namespace {

struct Opening {
    const char* Scene;
    /// What the screen before left; all else is empty.
    void (*Leave)(PersistentData& data);
};

void Nothing(PersistentData&) {}

void ChallengeWithoutSlot(PersistentData& data) {
    data.ChallengePlayerData = std::make_shared<AllPlayerData>(*data.AllPlayerData);
    // One past the last slot: with three slots the valid indices are 0 to 2, and this gives 3.
    data.ActiveSlotIndex = static_cast<int>(data.ChallengePlayerData->PlayerData.ShipSlots.size());
}

void ModeWithoutSides(PersistentData& data) {
    // The mode is known here, but both players' data stay null.
    data.GameModeObject = BattleSceneManager::TemplateOf<BattleArenaSceneManager>();
}

class SceneWithoutHandOver : public LoginTest, public testing::WithParamInterface<Opening> {};

TEST_P(SceneWithoutHandOver, SendsThePlayerHomeWithAMessage) {
    Drive::BecomeVeteran(Game());
    PersistentData& data = Data();
    data.GameModeObject = {};
    data.BattlePlayerData = data.EnemyData = nullptr;
    data.ChallengePlayerData = nullptr;
    data.ChallengeData = nullptr;
    data.ActiveShipData = nullptr;
    // Comes after the clearing, which would otherwise wipe what the case leaves, and after the
    // player has become a veteran, whose data a case may copy.
    GetParam().Leave(data);
    // Going on to the fleet editor shows that the player can still use the home screen once the
    // message is closed.
    Play(fmt::format("load-scene {}\n wait-scene FleetScene\n wait-text \"could not be opened\"\n tap InfoBox/Ok\n"
                     " tap EditFleet\n wait-scene FleetEditScene",
                     GetParam().Scene));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneWithoutHandOver,
                         testing::Values(Opening{"OpponentFleetPresentationScene", Nothing},
                                         Opening{"OpponentFleetPresentationScene", ModeWithoutSides},
                                         Opening{"World_Random", Nothing}, Opening{"World_Random", ModeWithoutSides},
                                         Opening{"FleetEditScene_Challenge", Nothing},
                                         Opening{"ResearchScene_Challenge", Nothing},
                                         Opening{"ShipEditScene_Challenge", Nothing},
                                         Opening{"ShipShopScene_Challenge", Nothing},
                                         Opening{"ShipShopScene_Challenge", ChallengeWithoutSlot}));

using DamagedHandOver = LoginTest;

TEST_F(DamagedHandOver, AnOpponentWithAnEmptyFleetEntryIsShownWithoutShips) {
    Drive::BecomeVeteran(Game());
    PersistentData& data = Data();
    data.GameModeObject = BattleSceneManager::TemplateOf<BattleArenaSceneManager>();
    data.BattlePlayerData = data.AllPlayerData->PlayerDataPublic;
    // The opponent is copied first, so that the damage does not reach whoever else holds the same
    // object.
    data.EnemyData = std::make_shared<PlayerDataPublic>(*data.EnemyData);
    data.EnemyData->PlayerFleeets = {nullptr};
    Play("load-scene OpponentFleetPresentationScene\n wait-scene OpponentFleetPresentationScene\n wait 1");
    EXPECT_EQ(Engine::Scenes::Get().Active().Name(), SceneNames::OpponentFleetPresentation);
}

} // namespace
} // namespace Quorvex
