/*
 * Builds curves and an animator with two mirrored clips, then checks the values that come out as
 * time passes. The fixture gives each test a new world with one panel, whose x follows the eased
 * time of the playing clip, so x shows how far a clip has come. Tests set a trigger, step the
 * world by quarter seconds and read x and the count of closings.
 */
#include "base/JsonFields.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve beam = *Base::FromJsonText<Curve>("[[0, 0], [0.05, 1], [0.9, 1], [1, 0]]");
    EXPECT_EQ(beam(-1.0f), 0.0f);
    EXPECT_EQ(beam(0.0f), 0.0f);
    EXPECT_EQ(beam(0.5f), 1.0f);
    EXPECT_EQ(beam(2.0f), 0.0f);
    // Two neighbouring keys both hold 1, so a smooth curve that swung past its keys would rise
    // above 1 between 0.05 and 0.9.
    for (float time = 0.001f; time < 1.0f; time += 0.007f) {
        EXPECT_TRUE(beam(time) > 0.0f && beam(time) <= 1.0f) << time;
    }
    EXPECT_FLOAT_EQ(Curve::Linear(2.0f, 4.0f)(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Curve::EaseIn()(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Curve::EaseOut()(0.5f), 0.75f);
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        const auto slide = [](Object& panel, float t) { panel.GetTransform().SetLocalPosition({t, 0.0f, 0.0f}); };
        _animator.AddClip("Open", {.Seconds = 0.5f, .Pose = slide});
        // The easing runs from 1 to 0, so the same pose slides back: a quarter of a second into
        // the half, x is 0.5. The first event switches the panel off, and the second must still be
        // called.
        _animator.AddClip("Close", {.Seconds = 0.5f,
                                    .Easing = Curve::Linear(1.0f, 0.0f),
                                    .Pose = slide,
                                    .Events = {{1.0f, [](Object& panel) { panel.SetActive(false); }},
                                               {1.0f, [this](Object&) { ++_closed; }}}});
    }

    float After(int quarterSeconds) {
        for (int i = 0; i < quarterSeconds; ++i) {
            _world.Step(0.25f);
        }
        return _panel.GetTransform().LocalPosition().x;
    }

    World _world;
    Object& _panel = Object::Create("Panel");
    Animator& _animator = _panel.Add<Animator>();
    int _closed = 0;
};

TEST_F(AnimatorTest, PlaysToTheEndAndCallsEachEventOnce) {
    _animator.SetTrigger("Close");
    EXPECT_EQ(After(0), 1.0f);
    EXPECT_EQ(After(1), 0.5f);
    EXPECT_EQ(After(1), 0.0f);
    EXPECT_FALSE(_panel.IsActive());
    // Active again, the panel could play on; three more steps show that the finished clip calls
    // nothing twice.
    _panel.SetActive(true);
    After(3);
    EXPECT_EQ(_closed, 1);
}

TEST_F(AnimatorTest, ANewTriggerDropsTheOldClipsEventsAndWaitsWhileDisabled) {
    _animator.SetTrigger("Close");
    After(1);
    _animator.SetEnabled(false);
    _animator.SetTrigger("Open");
    // The disabled animator leaves x where Close had brought it, for Open would begin at 0.
    EXPECT_EQ(After(2), 0.5f);
    _animator.SetEnabled(true);
    EXPECT_EQ(After(3), 1.0f);
    EXPECT_EQ(_closed, 0);
    EXPECT_FALSE(_animator.IsPlaying());
}

} // namespace
} // namespace Engine
