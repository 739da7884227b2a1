/*
 * Checks how a ship's agent picks a target and a destination, and how it then flies. The fixture
 * fixes the speed factor, the tactic ranges and the size of the space, since the expected numbers
 * are worked out from them. Some tests give a ship zero speed to look at decisions alone, while
 * others let game time run and measure positions. Targets must have been gathered, through
 * StartAttacking, InitializeTargets or the start of the battle, before steering is examined.
 */
#include "tests/support/ArenaTest.h"

#include "data/GameDataManager.h"
#include "engine/scene/StepSmoothing.h"
#include "ships/ShipAgent.h"

namespace Quorvex {
namespace {

class Steering : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        GameDataManager::Instance->ShipSpeedFactor = 1;
        GameDataManager::Instance->RangeValues = {
            {RangeTactic::CloseRange, 20}, {RangeTactic::MedRange, 40}, {RangeTactic::LongRange, 60}};
        Arena().SpaceSize = Vector3(200);
    }

    Ship& AddFlyer(float moveSpeed, float turnSpeed, Vector3 position = {}) {
        Ship& ship = Add(0, "Dart", {}, position);
        ship.ShipAgent->MoveSpeed = moveSpeed;
        ship.ShipAgent->TurnSpeed = turnSpeed;
        return ship;
    }
};

// Move speed is divided by the size class and turn speed by its square, and both are multiplied by
// the speed factor. For class 2 at factor 0.5 that is 10 / 2 * 0.5 = 2.5 and 8 / 4 * 0.5 = 1.
TEST_F(Steering, LargerShipsMoveAndTurnMoreSlowly) {
    struct Case {
        int SizeClass;
        float Factor;
        float Move;
        float Turn;
    };
    Ship& ship = AddFlyer(10, 8);
    for (const Case& test : {Case{1, 1, 10, 8}, {2, 1, 5, 2}, {4, 1, 2.5f, 0.5f}, {2, 0.5f, 2.5f, 1}}) {
        ship.ShipData->SizeClass = test.SizeClass;
        GameDataManager::Instance->ShipSpeedFactor = test.Factor;
        Game().Step(2); // worked out in physics steps, which not every frame has
        EXPECT_EQ(ship.ShipAgent->MoveSpeedCalculated, test.Move);
        EXPECT_EQ(ship.ShipAgent->TurnSpeedCalculated, test.Turn);
    }
}

TEST_F(Steering, RunsFillTheBandOfTheTactic) {
    struct Case {
        RangeTactic Tactic;
        float Near;
        float Far;
    };
    Add(1, "Dart");
    // With no speed the ship stays at -90, so all runs start from the same place. The enemy stands
    // at the origin, which makes the length of a destination its distance from the target.
    Ship& ship = AddFlyer(0, 0, {0, 0, -90});
    for (const Case& test :
         {Case{RangeTactic::CloseRange, 0, 20}, {RangeTactic::MedRange, 20, 40}, {RangeTactic::LongRange, 40, 60}}) {
        ship.ShipData->MovementTactic = test.Tactic;
        std::vector<float> ranges;
        for (int run = 0; run < 100; ++run) {
            ship.StartAttacking();
            Game().Step();
            ranges.push_back(glm::length(ship.ShipAgent->Destination));
            // Both directions are seen from the enemy, so this keeps each destination on the side
            // the ship comes from.
            EXPECT_LT(Engine::Angle(ship.ShipAgent->Destination, ship.GetTransform().Position()), 42);
        }
        const auto [nearest, farthest] = std::ranges::minmax(ranges);
        // A hundred runs must come within 2 of both edges of the band without leaving it: for
        // MedRange the nearest lies in 20 to 22 and the farthest in 38 to 40.
        EXPECT_NEAR(nearest, test.Near + 1, 1);
        EXPECT_NEAR(farthest, test.Far - 1, 1);
    }
}

// The friend dead ahead is ignored, and the enemy abeam is closest but 90 degrees off the bow. The
// other two are both about 18 degrees off, and the tie goes to the one added first. A target that
// was set is kept until it is destroyed.
TEST_F(Steering, TheTargetIsTheEnemyNearestToTheBowUntilItIsDestroyed) {
    Ship& ship = AddFlyer(0, 0);
    Add(0, "Dart", {}, {0, 0, 5});
    Ship& abeam = Add(1, "Dart", {}, {4, 0, 0});
    Ship& first = Add(1, "Dart", {}, {10, 0, 30});
    Ship& second = Add(1, "Dart", {}, {-10, 0, 30});
    ship.InitializeTargets();
    EXPECT_EQ(ship.ShipAgent->FindTarget(), &first);
    ship.SetTarget(&abeam);
    EXPECT_EQ(ship.ShipAgent->FindTarget(), &abeam);
    abeam.DestroyShip();
    first.DestroyShip();
    EXPECT_EQ(ship.ShipAgent->FindTarget(), &second);
    EXPECT_EQ(ship.ShipAgent->targetShip.Get(), &second);
}

TEST_F(Steering, AShipOutsideTurnsBackThreeTimesAsFast) {
    // So small a space puts the ship at x = 50 outside it. The enemy lies straight ahead, so a
    // turn towards negative x can come just from heading back to the centre.
    Arena().SpaceSize = Vector3(0.01f);
    Add(1, "Dart", {}, {50, 0, 90});
    Ship& ship = AddFlyer(0, 0.1f, {50, 0, 0});
    ship.StartAttacking();
    Game().Wait(1);
    // A facing that moves along the chord of a right angle turns by sin 45 degrees of its step.
    const float expected = 3 * 0.1f * std::sqrt(0.5f) * Engine::RadiansToDegrees;
    EXPECT_NEAR(Engine::Angle(ship.GetTransform().Forward(), Engine::Axis::Forward), expected, 1);
    EXPECT_LT(ship.GetTransform().Forward().x, 0);
}

TEST_F(Steering, TheForecastMatchesTheFlightAndEndsWhilePaused) {
    Add(1, "Dart", {}, {40, 0, 80});
    Ship& ship = AddFlyer(4, 0.5f);
    ship.StartAttacking();
    Game().Wait(0.2f);
    const Vector3 forecast = ship.ShipAgent->GetPositionInFuture(1);
    // The forecast must still return, and give the same place, while scaled time stands still. The
    // scale goes back to 1 before the wait, or the ship would not fly on to the forecast point.
    Engine::Time::SetScale(0);
    Game().Step(2);
    EXPECT_LT(glm::distance(ship.ShipAgent->GetPositionInFuture(1), forecast), 0.15f);
    Engine::Time::SetScale(1);
    Game().Wait(1);
    EXPECT_LT(glm::distance(ship.GetTransform().Position(), forecast), 0.15f);
}

TEST_F(Steering, AShipCoversTheSameWayInEveryFrameFromRunToRun) {
    constexpr float Speed = 3;
    constexpr float Frame = 1.0f / 60;
    // As if drawn: undrawn, a ship stands still in frames without a step.
    struct Drawn {
        Drawn() { Engine::StepSmoothing::AddDrawer(); }
        ~Drawn() { Engine::StepSmoothing::RemoveDrawer(); }
    } drawn;
    Add(1, "Dart", {}, {40, 0, 80});
    Ship& ship = AddFlyer(Speed, 0.5f);
    Engine::Transform& transform = ship.GetTransform();
    ship.StartAttacking();
    Game().Wait(0.2f);
    for (int frame = 0; frame < 500; ++frame) {
        if (frame % 100 == 0) {
            transform.Translate({0, 5, 0}); // A move between steps is neither undone nor spread out.
        }
        // Read after the jump, so the 5 units do not count. The frame itself must cover 3 / 60 =
        // 0.05; a jump undone or spread out would show up here.
        const Vector3 before = transform.Position();
        Game().Step();
        ASSERT_NEAR(glm::distance(transform.Position(), before), Speed * Frame, 0.001f) << frame;
    }
}

TEST_F(Steering, OnlyTheShipFlownByHandRefusesToSteer) {
    Ship& flown = AddFlyer(2, 2);
    Ship& other = AddFlyer(2, 2, {9, 0, 0});
    // Has to be set before Begin, which starts the steering of both ships.
    Arena().FlownByHand = flown;
    Arena().Begin();
    Game().Wait(1);
    EXPECT_EQ(flown.GetTransform().Position(), Vector3());
    EXPECT_GT(glm::distance(other.GetTransform().Position(), Vector3(9, 0, 0)), 1);
}

} // namespace
} // namespace Quorvex
