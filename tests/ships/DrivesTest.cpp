/*
 * Flies ships with each FTL drive through a simulated arena and checks entry, jumps, death in
 * mid-jump, previews and replays. Tests add ships, begin the arena and let game time pass with
 * Wait() or WaitUntil(), so their expectations depend on the order and length of those waits. A
 * ship's Unhittable flag marks the span of a jump throughout. The number of scene roots, taken
 * before and after, shows whether a drive left objects behind. The replay tests record a duel,
 * then set up the same duel again and play it back.
 */
#include "tests/support/ArenaTest.h"

#include "data/PersistentData.h"
#include "engine/scene/Scenes.h"
#include "ships/Field.h"
#include "ships/ShipAgent.h"
#include "ships/drives/FTLDriveComponent.h"
#include "ships/models/ShipModel.h"
#include "ships/replay/BattleReplayRecorder.h"
#include "ships/shields/ShieldCompnent.h"

namespace Quorvex {
namespace {

class Drives : public ArenaTest {
protected:
    // The ship must carry at least one drive, as front() is not allowed on an empty list.
    static FTLDriveComponent& DriveOf(const Ship& ship) { return *ship.ComponentsOf<FTLDriveComponent>().front(); }
    static Vector3 PlaceOf(const Ship& ship) { return ship.GetTransform().Position(); }
    static std::size_t RootCount() { return Engine::Scenes::Get().Active().Roots().size(); }

    void FinishJump(const Ship& ship) {
        // Call this only once the jump has begun; before that the flag is still false and the wait
        // ends at once.
        Game().WaitUntil([&] { return !ship.Unhittable; }, "the jump to end", 5);
    }
};

class EveryDrive : public Drives, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, EveryDrive,
                         testing::Values("Fission Drive", "Ion Drive", "Warp Drive", "Hyperspace Drive",
                                         "Flicker Drive", "Teleport Drive"));

TEST_P(EveryDrive, BringsItsShipIntoTheBattleAndLeavesNothingBehind) {
    const Vector3 spawn{3, 1, -7};
    Ship& ship = Add(0, "Kestrel", {GetParam()}, spawn);
    // Counted after the ship was added, so the ship is part of the number.
    const std::size_t roots = RootCount();
    bool entered = false;
    ship.InitializeForBattle([&] { entered = true; });
    // The entry starts 1000 units back along z, here at (3, 1, -1007), and has to end at the spawn
    // point.
    EXPECT_EQ(PlaceOf(ship), spawn - Vector3(0, 0, 1000));
    Game().WaitUntil([&] { return entered; }, "the entry", 4);
    Game().Wait(2);
    EXPECT_LT(glm::distance(PlaceOf(ship), spawn), 0.15f);
    // A drive may scale or hide the ship on its way in, so its size and renderer must be back to
    // normal afterwards.
    EXPECT_EQ(ship.GetTransform().LocalScale(), Vector3(1));
    EXPECT_TRUE(ship.ShipModel->GetObject().Get<Engine::MeshRenderer>()->IsLive());
    EXPECT_EQ(RootCount(), roots);
}

TEST_P(EveryDrive, JumpsByItselfWithTheOtherComponentsOff) {
    Ship& ship = Add(0, "Kestrel", {"Armor Plating", GetParam()});
    Add(1, "Dart", {}, {0, 0, 25});
    // Components keep the order of the fit, so the first one is the armour and not the drive.
    const ShipComponent& armour = *ship.Components().front();
    Arena().Begin();
    // Nothing may happen in the first 2.9 seconds; the jump must then start within another 3.2, so
    // by 6.1 at the latest.
    Game().Wait(2.9f);
    EXPECT_FALSE(ship.Unhittable);
    Game().WaitUntil([&] { return ship.Unhittable; }, "a jump", 3.2f);
    EXPECT_FALSE(armour.Enabled);
    FinishJump(ship);
    EXPECT_TRUE(armour.Enabled);

    const Vector3 exit = PlaceOf(ship);
    // A request right after a jump starts no new one. The ship flies on in the ordinary way and so
    // still covers some distance in the next second.
    DriveOf(ship).SpecialActionUse();
    EXPECT_FALSE(ship.Unhittable);
    Game().Wait(1);
    EXPECT_GT(glm::distance(PlaceOf(ship), exit), 0.5f);
}

TEST_P(EveryDrive, LeavesNothingBehindWhenItsShipDiesInAJump) {
    // Counted before the ship is added, unlike in the entry test, so at the end the ship itself
    // must be gone too.
    const std::size_t roots = RootCount();
    Ship& ship = Add(0, "Kestrel", {"Armor Plating", GetParam()});
    Arena().Begin();
    DriveOf(ship).SpecialActionUse();
    ship.DestroyShip();
    Game().Wait(1.3f);
    // The jump that death cut short must not switch the components back on. The ship still exists
    // at this point; after the next wait the reference may no longer be used.
    EXPECT_FALSE(ship.Components().front()->Enabled);
    Game().Wait(10);
    EXPECT_EQ(RootCount(), roots);
}

TEST_P(EveryDrive, PreviewsOnTheModelAlone) {
    Ship& ship = Add(0, "Kestrel", {GetParam()});
    const Engine::RoutineHandle preview = ship.StartRoutine(DriveOf(ship).Coroutine_UseTest());
    Game().WaitUntil([&] { return !preview.IsRunning(); }, "the preview to end", 5);
    EXPECT_EQ(PlaceOf(ship), Vector3());
    EXPECT_EQ(ship.ShipModel->GetTransform().LocalScale(), Vector3(1));
    // The Fission Drive is the one drive whose preview does not leave the model beyond z = 7. The
    // std::string makes this a comparison of text and not of pointers.
    EXPECT_EQ(ship.ShipModel->GetTransform().Position().z > 7, GetParam() != std::string("Fission Drive"));
}

TEST_F(Drives, OnlyTheBestDriveIsActive) {
    struct Case {
        std::vector<std::string> Fit;
        std::size_t Active;
    };
    // The Warp Drive wins over the Ion Drive in either order, and of two equal drives the later
    // one is active. Every fit has exactly two drives, so `1 - Active` is the other one.
    for (const Case& test :
         {Case{{"Warp Drive", "Ion Drive"}, 0}, {{"Ion Drive", "Warp Drive"}, 1}, {{"Ion Drive", "Ion Drive"}, 1}}) {
        const Ship& ship = Add(0, "Pike", test.Fit);
        const auto drives = ship.ComponentsOf<FTLDriveComponent>();
        EXPECT_FALSE(drives[test.Active]->DisabledDrive);
        EXPECT_TRUE(drives[1 - test.Active]->DisabledDrive);
        // The disabled drive still adds its speed to the ship's.
        EXPECT_EQ(ship.ShipAgent->InitialMoveSpeed, drives[0]->MoveSpeed + drives[1]->MoveSpeed);
    }
}

TEST_F(Drives, FlownByHandItJumpsOnlyOnRequest) {
    Ship& ship = Add(0, "Dart", {"Ion Drive"});
    const ShipAgent& agent = *ship.ShipAgent;
    ship.AutoBattle = false;
    Arena().Begin();
    // Seven seconds is longer than the 6.1 within which a ship in automatic battle makes its first
    // jump.
    Game().Wait(7);
    EXPECT_EQ(DriveOf(ship).Cooldown(), 0);

    DriveOf(ship).SpecialActionUse();
    Game().Wait(0.6f);
    EXPECT_GT(agent.MoveSpeed, 2 * agent.InitialMoveSpeed);
    FinishJump(ship);
    // The speeds must return to exactly their initial values, or they would drift with every jump.
    EXPECT_EQ(agent.MoveSpeed, agent.InitialMoveSpeed);
    EXPECT_EQ(agent.TurnSpeed, agent.InitialTurnSpeed);
}

TEST_F(Drives, ABlinkEndsBehindAnEnemyOrElseTenUnitsAway) {
    Ship& ship = Add(0, "Dart", {"Flicker Drive"});
    EXPECT_NEAR(glm::length(DriveOf(ship).GetExitPoint().position), 10, 1e-4f);

    const Ship& enemy = Add(1, "Corsair", {}, {5, 0, 20});
    // The enemy was added after the ship, so the targets are set up before the jump looks for one.
    ship.InitializeTargets();
    DriveOf(ship).SpecialActionUse();
    FinishJump(ship);
    EXPECT_NEAR(PlaceOf(ship).x, 5, 1e-3f);
    // The enemy faces towards negative z, so behind it means a larger z, past its model's bounds.
    // Both then face the same way.
    EXPECT_GT(PlaceOf(ship).z, 20 + enemy.ShipData->ModelBounds.z);
    EXPECT_LT(Engine::Angle(ship.GetTransform().Forward(), enemy.GetTransform().Forward()), 0.1f);
}

class Replay : public Drives {
protected:
    // Used for the recording and again for the playback, so that the recorded tracks meet the same
    // ships in the same places.
    std::pair<Ship*, Ship*> AddDuel() {
        return {&Add(0, "Kestrel", {"Armor Plating", "Shield Generator", "Rocket Thruster"}, {0, 0, -9}),
                &Add(1, "Kestrel", {"Flicker Drive"}, {0, 0, 9})};
    }
};

TEST_F(Replay, TracksSurviveTheFileAndPlayBack) {
    auto [ship, jumper] = AddDuel();
    ship->SetupRecording();
    jumper->SetupRecording();
    Arena().Begin();
    // The hits fall at 1, 1.3, 8 and 8.6 seconds: the second takes the last of the shields, the
    // third leaves half a point of health and the fourth destroys the ship.
    Game().Wait(1);
    Hit(*ship, Stats::BallisticDps, 50.5f);
    Game().Wait(0.3f);
    Hit(*ship, Stats::EnergyDps, ship->Shields);
    Game().Wait(6.7f);
    Hit(*ship, Stats::MissileDps, ship->Health - 0.5f);
    // Playback gives the armour in whole numbers: 20.5 would come back as 20, and as 21 after the
    // repair of 1 below.
    const float armour = std::trunc(ship->Armor);
    const Vector3 place = PlaceOf(*ship);
    Game().Wait(0.6f);
    Hit(*ship, Stats::MissileDps, 1e4f);
    Game().Wait(3);

    const BattleReplayRecorder& record = BattleReplayRecorder::Current();
    EXPECT_EQ(record.hd[0]->c.size(), 3U);
    EXPECT_EQ(record.fd.at(0)->i, 100 + DriveOf(*jumper).ShipField->ID);
    // A copy, because it is still needed after the arena has been opened anew.
    const FTLInstruction jump = record.fd[0]->c.at(0);
    // The record goes through its JSON text, so playback has only what the text preserves.
    PersistentData::Instance->BattleReplayRecorder =
        std::make_shared<BattleReplayRecorder>(*Base::FromJsonText<BattleReplayRecorder>(Base::ToJsonText(record)));

    OpenArena();
    // The old pointers belong to the previous arena and must be replaced before use.
    std::tie(ship, jumper) = AddDuel();
    ship->SetupReplay();
    jumper->SetupReplay();
    Arena().Begin();
    // A hit of this size destroyed the ship while recording. In playback it must do nothing, as
    // damage comes from the tracks alone.
    Hit(*ship, Stats::BallisticDps, 1e4f);
    const auto now = [] { return BattleReplayRecorder::Current().GameTime; };
    Game().WaitUntil([&] { return jumper->Unhittable; }, "the jump");
    EXPECT_NEAR(now(), jump.t, 0.05f);
    FinishJump(*jumper);
    EXPECT_LT(glm::distance(PlaceOf(*jumper), jump.p.position), 0.1f);

    // Stops at 8.2 seconds, between the third hit at 8 and the last at 8.6. The 0.6 seconds waited
    // further down lead past the end of the ship.
    Game().Wait(8.2f - now());
    EXPECT_FALSE(ship->IsDestroyed());
    EXPECT_TRUE(ship->ActiveShield->Destroyed);
    EXPECT_LT(glm::distance(PlaceOf(*ship), place), 1.5f);
    ship->ChangeDefences(Stats::ArmorRepair, 1, {});
    EXPECT_EQ(ship->Armor, armour + 1);
    Game().Wait(0.6f);
    EXPECT_TRUE(ship->IsDestroyed());
}

TEST_F(Replay, AShipWithoutTracksStandsStill) {
    const auto [ship, jumper] = AddDuel();
    ship->SetupReplay();
    jumper->SetupReplay();
    Arena().Begin();
    // Long enough for a ship that acts by itself to have jumped, yet this one must be exactly
    // where AddDuel() put it.
    Game().Wait(7);
    EXPECT_EQ(PlaceOf(*jumper), Vector3(0, 0, 9));
}

} // namespace
} // namespace Quorvex
