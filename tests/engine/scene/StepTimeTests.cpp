#include "engine/scene/Component.h"
#include "engine/scene/StepSmoothing.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Engine {
namespace {

long StepNumber() {
    return std::lround(Time::StepNow() / Time::PhysicsDelta);
}

/// Sets things going in its third step: waits in step time, a routine that a step stops, and an object that a step
/// destroys. Notes the number of the step in which each comes about.
class StepProbe : public Component {
public:
    std::vector<long> Seen;

private:
    void OnPhysicsStep() override {
        if (StepNumber() == 3) {
            StartRoutine(Note(StepSeconds(0.1f)));
            StartRoutine(Note(StepSeconds(0.25f)));
            StartRoutine(Note(PhysicsStep()));
            _endless = StartRoutine(Note(StepSeconds(1000.0f)));
            StartRoutine(AwaitEndless());
            _doomed = Object::Create("doomed");
            // Due between two steps, and in a frame that runs ahead of them at some frame rates.
            _doomedLater = Object::Create("doomed later");
            _doomedLater->DestroyAfter(0.145f);
        }
        if (StepNumber() == 5) {
            _endless.Stop();
            _doomed->Destroy();
        }
        if (StepNumber() > 5 && !_doomed && !_goneNoted) {
            _goneNoted = true;
            Seen.push_back(1000 + StepNumber());
        }
        if (StepNumber() > 3 && !_doomedLater && !_laterGoneNoted) {
            _laterGoneNoted = true;
            Seen.push_back(2000 + StepNumber());
        }
    }

    Routine Note(Detail::Wait wait) {
        co_await wait;
        Seen.push_back(StepNumber());
    }

    Routine AwaitEndless() {
        co_await _endless;
        Seen.push_back(500 + StepNumber());
    }

    RoutineHandle _endless;
    Ref<Object> _doomed;
    Ref<Object> _doomedLater;
    bool _goneNoted = false;
    bool _laterGoneNoted = false;
};

TEST(StepTime, WaitsStopsAndDestructionKeepTimeWithTheStepsAtAnyFrameRate) {
    const auto run = [](int framesPerSecond) {
        World world;
        StepProbe& probe = Object::Create("probe").Add<StepProbe>();
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            world.Step(1.0f / static_cast<float>(framesPerSecond));
        }
        return probe.Seen;
    };
    const std::vector<long> atSixty = run(60);
    // Routines run after the components in a step: the step wait and the stopped routine's waiter go on in the same
    // step, the doomed object is gone by the next, the timed waits end 5 and 13 steps on, and the object doomed for
    // later is gone after the first step at or past its time.
    EXPECT_THAT(atSixty, testing::ElementsAre(3, 505, 1006, 8, 2012, 16));
    EXPECT_EQ(run(20), atSixty);
    EXPECT_EQ(run(30), atSixty);
    EXPECT_EQ(run(7), atSixty);
}

/// Moves its object one unit along x in each step; jumps far ahead in the step that is asked for.
class Stepper : public Component {
public:
    long JumpAt = -1;

private:
    void OnPhysicsStep() override {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vector3(1, 0, 0));
        if (StepNumber() == JumpAt) {
            GetTransform().SetLocalPosition({100, 0, 0});
            GetObject().Get<StepSmoothing>()->Cut();
        }
    }
};

TEST(StepTime, WhatMovesInStepsIsShownBetweenThemWhileARendererExists) {
    constexpr float Frame = 1.0f / 60;
    World world;
    Object& object = Object::Create("mover");
    object.Add<StepSmoothing>();
    Stepper& stepper = object.Add<Stepper>();
    const auto shown = [&] { return object.GetTransform().LocalPosition().x; };

    // Undrawn, it stands where the last step left it.
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(Frame);
        EXPECT_EQ(shown(), static_cast<float>(StepNumber()));
    }

    StepSmoothing::AddDrawer();
    std::vector<float> places;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(Frame);
        const auto stepped = static_cast<float>(StepNumber());
        EXPECT_LE(shown(), stepped);
        EXPECT_GE(shown(), stepped - 1);
        places.push_back(shown());
    }
    // Every frame shows it further on, also those without a step, and by about the same way.
    for (std::size_t i = 2; i < places.size(); ++i) {
        EXPECT_NEAR(places[i] - places[i - 1], 50 * Frame, 0.01f) << "frame " << i;
    }

    stepper.JumpAt = StepNumber() + 1;
    while (StepNumber() < stepper.JumpAt) {
        world.Step(Frame);
    }
    EXPECT_EQ(shown(), 100.0f) << "a jump is shown at once, not on its way";
    StepSmoothing::RemoveDrawer();
}

} // namespace
} // namespace Engine
