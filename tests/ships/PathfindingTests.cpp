/*
 * Flies agents over a small grid in a bare world, without the game around it, and checks routes,
 * forecasts and who yields to whom. The fixture builds the grid, Block adds an obstacle and
 * rebuilds it, Agent places a flyer and Run advances physics. Agents influence each other through
 * the grid: a goal held by one is refused to another, so the order in which they plan and are
 * destroyed matters.
 */
#include "core/framework/SingletonExecutionManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "ships/pathfinding/TestMoverAgent.h"
#include "ships/pathfinding/WorldPathfindingManager.h"

#include <gmock/gmock.h>

namespace Quorvex::Pathfinding3D {
namespace {

using Engine::Object;

/// Ten points along each axis, at the whole numbers from -5 to 4.
class PathfindingTest : public testing::Test {
protected:
    PathfindingTest() {
        // The size has to be set before InitializeGrid lays out the points.
        grid.GridWidth = grid.GridHeight = grid.GridLength = 10;
        SingletonExecutionManager::Initialize();
        grid.InitializeGrid();
    }

    void Block(Vector3 center, Vector3 size) {
        Object::Create("Obstacle").Add<Engine::BoxCollider>(size, center);
        // Rebuilt so that the new collider counts. Earlier obstacles stay, so repeated calls add
        // up.
        grid.InitializeGrid();
    }

    static AStarAgent& Agent(Vector3 position, float speed) {
        // Open until the function returns, so speed and position are set before it closes.
        const Engine::BuildScope scope;
        auto& agent = Object::Create("Agent").Add<AStarAgent>();
        agent.Speed = speed;
        agent.GetTransform().SetPosition(position);
        return agent;
    }

    void Run(float seconds) {
        // Runs whole physics steps, so it may overshoot the time asked for by up to one step.
        for (float time = 0.0f; time < seconds; time += Engine::Time::PhysicsDelta) {
            world.Step(Engine::Time::PhysicsDelta);
        }
    }

    // Declared before grid: members are built in this order, and the grid's initialiser already
    // creates an object.
    Engine::World world;
    WorldPathfindingManager& grid = Object::Create("Grid").Add<WorldPathfindingManager>();
    // Grid coordinates are world positions plus 5, so this is the world's origin.
    const Vector3Int middle{5, 5, 5};
};

TEST_F(PathfindingTest, TheGridKnowsItsEdgesAndItsBlockedPoints) {
    // A point's neighbours are the block around it, cut off at the edges, less itself: 2*2*2 - 1 =
    // 7 in a corner, 2*2*3 - 1 = 11 on an edge, 2*3*3 - 1 = 17 on a face, 3*3*3 - 1 = 26 inside.
    for (const auto& [coords, neighbours] :
         {std::pair{Vector3Int(0, 0, 0), 7U}, {{0, 0, 4}, 11U}, {{9, 4, 4}, 17U}, {{4, 4, 4}, 26U}}) {
        EXPECT_EQ(grid.At(coords).Neighbours.size(), neighbours);
    }
    // The limit of 5 is inclusive and lies one beyond the last point at 4.
    EXPECT_TRUE(grid.CheckBounds({5, -5, 0}) && !grid.IsPointOutOfBounds({5, -5, 0}));
    EXPECT_TRUE(!grid.CheckBounds({5.1f, 0, 0}) && grid.IsPointOutOfBounds({5.1f, 0, 0}));
    EXPECT_EQ(grid.GetClosestPointWorldSpace({99, -99, -2.5f}).Coords, Vector3Int(9, 0, 2));

    Block({3, 3, 3}, Vector3(0.5f));
    EXPECT_EQ(grid.GetFreePoints().size(), 999U);
    // With (3, 3, 3) blocked, (3, 2, 3) is 0.8 away and (3, 4, 3) is 1.2.
    EXPECT_EQ(grid.GetClosestPointWorldSpace({3, 2.8f, 3}).WorldPosition, Vector3(3, 2, 3));
    Block({3, 3, 3}, Vector3(2.5f));
    // The larger box blocks the points from 2 to 4 on each axis. The answer is then the grid's
    // middle, not the nearest free point, such as (1, 3, 3).
    EXPECT_EQ(grid.GetClosestPointWorldSpace({3, 3, 3}).Coords, middle);
}

TEST_F(PathfindingTest, AnAgentFliesRoundAWallAndForecastsItsWay) {
    // Blocks the points at x = 0 with y and z from -2 to 2, right across the straight way.
    Block({}, {0.5f, 4.5f, 4.5f});
    for (const bool curved : {false, true}) {
        AStarAgent& agent = Agent({-4, 0, 0}, 4.0f);
        agent.CurvePath = curved;
        agent.TurnSpeed = 20.0f;
        ASSERT_EQ(agent.Pathfinding({4, 0, 0}), AStarAgentStatus::InProgress);
        EXPECT_TRUE(std::ranges::none_of(agent.TotalPath, [&](Vector3Int at) { return grid.At(at).Invalid; }));
        // A straight route would need only its two ends.
        EXPECT_GT(agent.CornerPoints.size(), 2U);

        Run(0.1f);
        const Vector3 forecast = agent.GetShipPositionInFuture(1.0f);
        Run(1.0f);
        EXPECT_LT(glm::distance(agent.GetTransform().Position(), forecast), 0.2f);
        Run(5.0f);
        EXPECT_EQ(agent.Status, AStarAgentStatus::Finished);
        EXPECT_LT(glm::distance(agent.GetTransform().Position(), Vector3(4, 0, 0)), 0.3f);
        // The next agent has the same goal, which is free again only because this one is gone.
        agent.GetObject().DestroyNow();
    }
}

TEST_F(PathfindingTest, TheSlowerAgentGivesWay) {
    AStarAgent& fast = Agent({0, 0, -3}, 2.1f);
    AStarAgent& slow = Agent({-3, 0, 0}, 2.0f);
    EXPECT_EQ(std::pair(slow.Priority, fast.Priority), std::pair(0, 1));

    // The slow agent plans first and gets the middle. When the fast one then claims it, the slow
    // one's path changes without a call from here.
    slow.Pathfinding({3, 0, 0});
    EXPECT_THAT(slow.TotalPath, testing::Contains(middle));
    fast.Pathfinding({0, 0, 3});
    EXPECT_THAT(fast.TotalPath, testing::Contains(middle));
    EXPECT_THAT(slow.TotalPath, testing::Not(testing::Contains(middle)));

    Run(5.0f);
    EXPECT_TRUE(Engine::Near(slow.GetTransform().Position(), {3, 0, 0}));
    EXPECT_EQ(slow.Pathfinding({0, 0, 3}), AStarAgentStatus::Invalid) << "the fast one stands there";
}

TEST_F(PathfindingTest, PlanningAloneAndReplanningAtTheGoalEndAsFinished) {
    AStarAgent& agent = Agent({}, 5.0f);
    EXPECT_EQ(agent.Pathfinding({}), AStarAgentStatus::Invalid);
    // With true the agent only plans: it reports Finished while still at its start, and flies when
    // StartMoving is called.
    EXPECT_EQ(agent.Pathfinding({2, 0, 0}, true), AStarAgentStatus::Finished);
    Run(1.0f);
    EXPECT_EQ(agent.GetTransform().Position(), Vector3());

    agent.StartMoving();
    Run(1.0f);
    agent.RePath();
    EXPECT_EQ(agent.Status, AStarAgentStatus::Finished);
}

TEST_F(PathfindingTest, TheTestMoverShuttlesBetweenItsTwoPlaces) {
    auto& mover = Object::Create("Mover").Add<TestMoverAgent>();
    mover.Agent = Agent({}, 2.0f);
    mover.Point1 = Object::Create("One").GetTransform();
    mover.Point2 = Object::Create("Two").GetTransform();
    mover.Point1->SetPosition({2, 0, 0});
    mover.Point2->SetPosition({-2, 0, 0});

    // Two units at speed 2 take one second; the four units back take two, and the extra 0.1 covers
    // the turn.
    Run(1.0f);
    EXPECT_GT(mover.Agent->GetTransform().Position().x, 1.5f);
    Run(2.1f);
    EXPECT_LT(mover.Agent->GetTransform().Position().x, -1.5f);
}

TEST_F(PathfindingTest, PlanningAloneInMidFlightHaltsTheAgentUntilItIsStarted) {
    AStarAgent& agent = Agent({-4, 0, 0}, 5.0f);
    agent.Pathfinding({4, 0, 0});
    Run(0.1f);
    const Vector3 halt = agent.GetTransform().Position();
    // Planning alone also drops the flight under way, so the agent stops where it is instead of
    // carrying on to the old goal.
    EXPECT_EQ(agent.Pathfinding({-4, 2, 0}, true), AStarAgentStatus::Finished);
    Run(1.0f);
    EXPECT_EQ(agent.GetTransform().Position(), halt);

    agent.StartMoving();
    Run(1.0f);
    EXPECT_TRUE(Engine::Near(agent.GetTransform().Position(), {-4, 2, 0}));
}

TEST_F(PathfindingTest, AnEvictedAgentTriesAgainUntilItsGoalIsFree) {
    AStarAgent& agent = Agent({-3, 0, 0}, 5.0f);
    agent.Pathfinding({3, 0, 0});
    AStarAgent& squatter = Agent({3, 0, 0}, 1.0f);
    squatter.SetStationaryPoint();
    // The goal is now taken, so this fails and the agent stays put, but keeps wanting to go there.
    agent.RePath();
    const Vector3 halt = agent.GetTransform().Position();
    Run(1.0f);
    EXPECT_EQ(agent.GetTransform().Position(), halt);

    squatter.GetObject().DestroyNow();
    // No new order is given. Six units at speed 5 take 1.2 s, which leaves 0.8 s for the agent to
    // notice that the goal is free.
    Run(2.0f);
    EXPECT_EQ(agent.Status, AStarAgentStatus::Finished);
    EXPECT_TRUE(Engine::Near(agent.GetTransform().Position(), {3, 0, 0}));
}

} // namespace
} // namespace Quorvex::Pathfinding3D
