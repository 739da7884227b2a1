/*
 * Checks when coroutines resume, how they end, and what becomes of their memory. The fixture's
 * routines note frame numbers in a shared list as they pass certain points, so the order and
 * timing of resumption can be compared with an expected list. Tests start them on a component,
 * step the world in frames of 0.1 s and then read the list, often emptying it for the next case.
 * Tasks, worker jobs and ParallelFor are covered at the end.
 */
#include "engine/routines/BlockPool.h"
#include "engine/routines/Jobs.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(0.1f);
        }
    }

    /// Notes the frame in which the wait ended.
    Routine After(Detail::Wait wait) {
        co_await wait;
        frames.push_back(Time::Frame());
    }

    // Waits on a nested routine, then on one that is already running. The added 100 tells its own
    // entry from those of After.
    Routine Nest(RoutineHandle other) {
        co_await After(Frames(2));
        co_await other;
        frames.push_back(100 + Time::Frame());
    }

    // The held pointer lives in the coroutine's frame, so its use count shows when that frame is
    // freed. The 0 proves that the code after the action ran; a further entry would mean that the
    // last wait was resumed.
    Routine DoThenWait(std::function<void()> action, std::shared_ptr<int> /*held*/ = {}) {
        co_await NextFrame();
        action();
        frames.push_back(0);
        co_await After(Frames(0));
    }

    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }

    Routine Receive(Task<int> task) { frames.push_back(static_cast<std::uint64_t>(co_await task)); }

    // Declared before the world so that it outlives the routines that write to it.
    std::vector<std::uint64_t> frames;
    World world;
    Component& host = Object::Create("host").Add<Component>();
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    const std::pair<Detail::Wait, std::uint64_t> cases[] = {
        {Frames(0), 0},     {NextFrame(), 1},       {Frames(3), 3},     {Seconds(0.0f), 1},
        {Seconds(0.4f), 8}, {RealSeconds(0.4f), 4}, {PhysicsStep(), 1}, {EndOfFrame(), 1},
    };
    // At half speed a frame advances 0.05 s of game time, so Seconds(0.4f) takes 8 frames while
    // RealSeconds(0.4f) takes 4.
    Time::SetScale(0.5f);
    for (const auto& [wait, expected] : cases) {
        const std::uint64_t begun = Time::Frame();
        host.StartRoutine(After(wait));
        Step(10);
        EXPECT_THAT(std::exchange(frames, {}), ElementsAre(begun + expected));
    }
}

TEST_F(RoutineTest, ARoutineResumesWhenTheOneItWaitsForEndsOrIsStopped) {
    host.StartRoutine(Nest(host.StartRoutine(After(Frames(4)))));
    Step(4);
    // Frame 2 ends the nested wait, frame 4 the awaited routine, and the waiting one resumes
    // within that same frame.
    EXPECT_THAT(std::exchange(frames, {}), ElementsAre(2, 4, 104));

    RoutineHandle endless = host.StartRoutine(After(Seconds(1000.0f)));
    host.StartRoutine(Nest(endless));
    Step(3);
    endless.Stop();
    Step();
    // Started in frame 4, the nested wait ends in 6. The stop comes after frame 7, so the waiter
    // resumes in 8.
    EXPECT_THAT(frames, ElementsAre(6, 108));
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsOnToItsNextWaitAndIsFreed) {
    const std::function<void(Component&)> endings[] = {
        [](Component& own) { own.StopAllRoutines(); },
        [](Component& own) { own.GetObject().SetActive(false); },
        [](Component& own) { own.GetObject().DestroyNow(); },
        [](Component& own) { own.DestroyComponentNow(); },
    };
    for (const auto& end : endings) {
        auto& own = Object::Create("own").Add<Component>();
        const auto held = std::make_shared<int>();
        own.StartRoutine(DoThenWait([&] { end(own); }, held));
        own.StartRoutine(After(NextFrame()));
        Step(3);
        // The second routine was due in the same frame, but must not resume once the first has
        // ended its host.
        EXPECT_THAT(std::exchange(frames, {}), ElementsAre(0));
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(RoutineTest, RoutinesStoppedInAnyOrderLeaveTheOthersRunningAndGiveBackTheirMemory) {
    const std::size_t lent = BlockPool::Lent();
    {
        auto& own = Object::Create("own").Add<Component>();
        std::vector<RoutineHandle> started;
        for (int i = 0; i < 5; ++i) {
            started.push_back(own.StartRoutine(After(i == 1 || i == 3 ? Frames(2) : Frames(3))));
        }
        // Without this, the final comparison would also hold if routines never used the pool.
        EXPECT_GT(BlockPool::Lent(), lent);
        // Takes the first, the last and the middle one, leaving the two that wait 2 frames.
        for (const int stopped : {0, 4, 2}) {
            started[static_cast<std::size_t>(stopped)].Stop();
        }
        Step(3);
        EXPECT_THAT(frames, ElementsAre(2, 2));
        EXPECT_FALSE(started[1].IsRunning());
        own.GetObject().DestroyNow();
        Step();
    }
    EXPECT_EQ(BlockPool::Lent(), lent);
}

TEST_F(RoutineTest, DisablingTheHostKeepsItsRoutines) {
    host.StartRoutine(After(NextFrame()));
    // Disabling the component differs from deactivating its object, which ends the routines.
    host.SetEnabled(false);
    Step();
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(RoutineTest, ATaskOutlivesTheRoutineThatAwaitsIt) {
    const Completion<int> answer;
    const Task<int> task = Double(answer.GetTask());
    host.StartRoutine(Receive(task));
    auto& doomed = Object::Create("doomed").Add<Component>();
    doomed.StartRoutine(Receive(task));
    doomed.GetObject().DestroyNow();

    answer(21);
    // The answer resumes the surviving receiver within the call, without a step; the destroyed one
    // adds no second 42.
    EXPECT_THAT(frames, ElementsAre(42));
    // One that never ends is dropped with the world; the leak checker watches.
    Double(Completion<int>().GetTask());
}

TEST_F(RoutineTest, WorkersFinishOnTheMainThreadInTheOrderBegun) {
    host.StartRoutine(Receive(OnWorker([] {
        // The delay lets the second job finish first, so the order 1, 2 comes from when they were
        // begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return 1;
    })));
    host.StartRoutine(Receive(OnWorker([] { return 2; })));
    world.Settle();
    // Settle leaves the results undelivered; the next step hands them over.
    EXPECT_TRUE(frames.empty());
    Step();
    EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST(ParallelFor, VisitsEachItemOnce) {
    std::vector<int> visits(10'000);
    ParallelFor(visits.size(), 64, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            // Needs no lock as long as the ranges do not overlap. 10,000 is not a multiple of 64,
            // so splitting by 64 leaves a last piece of 16.
            ++visits[i];
        }
    });
    EXPECT_THAT(visits, testing::Each(1));
}

} // namespace
} // namespace Engine
