#include "engine/input/StepLatch.h"

#include "engine/scene/Component.h"
#include "engine/scene/StepSmoothing.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

long StepNumber() {
    return std::lround(Time::StepNow() / Time::PhysicsDelta);
}

/// Moves its object one unit along x in each step.
class Mover : public Component {
    void OnPhysicsStep() override {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vector3(1, 0, 0));
    }
};

/// What latched work saw when it was done.
struct Seen {
    long Step = -1;
    bool InStep = false;
    float Now = -1;
    float Place = -1;
};

TEST(StepLatch, WorkWaitsForTheNextStepAndSeesWhereTheStepsLeftThings) {
    for (const int framesPerSecond : {60, 20, 7}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        const float frame = 1.0f / static_cast<float>(framesPerSecond);
        World world;
        StepSmoothing::AddDrawer();
        Object& mover = Object::Create("mover");
        mover.Add<StepSmoothing>();
        mover.Add<Mover>();
        const auto latch = [&](Seen& seen) {
            AtNextStep(&mover, [&] {
                seen = {StepNumber(), Time::InStep(), Time::Now(), mover.GetTransform().LocalPosition().x};
            });
        };
        for (int i = 0; i < 11; ++i) {
            world.Step(frame);
        }

        // The shown place lies part of the way through the last step; the work finds it where that step left it, and
        // at its time, in the frame that takes the next step.
        Seen tapped;
        const long before = StepNumber();
        latch(tapped);
        EXPECT_EQ(tapped.Step, -1) << "nothing is done at frame time";
        while (StepNumber() == before) {
            EXPECT_EQ(tapped.Step, -1) << "nor in a frame without a step";
            world.Step(frame);
        }
        EXPECT_EQ(tapped.Step, before);
        EXPECT_TRUE(tapped.InStep);
        EXPECT_EQ(tapped.Now, static_cast<float>(before) * Time::PhysicsDelta);
        EXPECT_EQ(tapped.Place, static_cast<float>(before));

        // A paused game keeps it until it goes on.
        Time::SetScale(0);
        world.Step(frame);
        Seen paused;
        latch(paused);
        for (int i = 0; i < 5; ++i) {
            world.Step(frame);
        }
        EXPECT_EQ(paused.Step, -1);
        Time::SetScale(1);
        const long resumedFrom = StepNumber();
        while (StepNumber() == resumedFrom) {
            world.Step(frame);
        }
        EXPECT_EQ(paused.Step, resumedFrom);

        // Work whose owner is gone is dropped.
        Seen dropped;
        Object& owner = Object::Create("owner");
        AtNextStep(&owner, [&dropped] { dropped.Step = StepNumber(); });
        owner.DestroyNow();
        world.Step(1.0f);
        EXPECT_EQ(dropped.Step, -1);
        StepSmoothing::RemoveDrawer();
    }
}

/// Asks for work from within its step.
class AskingInStep : public Component {
public:
    long AskedAt = -1;
    long DoneAt = -1;

private:
    void OnPhysicsStep() override {
        if (AskedAt < 0) {
            AskedAt = StepNumber();
            AtNextStep(this, [this] { DoneAt = StepNumber(); });
        }
    }
};

TEST(StepLatch, WorkAskedForWithinAStepIsDoneAtOnce) {
    World world;
    const AskingInStep& asking = Object::Create("asking").Add<AskingInStep>();
    world.Step(0.1f);
    EXPECT_GE(asking.AskedAt, 1);
    EXPECT_EQ(asking.DoneAt, asking.AskedAt);
}

} // namespace
} // namespace Engine
