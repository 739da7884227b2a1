/*
 * Pins down the conventions of the rotation functions by turning known axes, then sends random
 * rotations through Euler angles and look rotation and back. Zero vectors, opposite directions and
 * zero steps are tried as well.
 */
#include "engine/math/Math.h"

#include "base/Random.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rotations, AreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_TRUE(Near(FromEuler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(FromEuler(90, 0, 0) * Axis::Forward, -Axis::Up));
    EXPECT_TRUE(Near(FromEuler(0, 0, 90) * Axis::Right, Axis::Up));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_TRUE(Near(FromEuler(90, 90, 90) * Axis::Right, Axis::Right));
}

TEST(Rotations, SurviveEulerAnglesAndLookRotation) {
    Base::Random random(7);
    for (int i = 0; i < 200; ++i) {
        // The first round looks straight down, where yaw and roll turn about the same axis and
        // many angles give one rotation. Rotations are compared for that reason, not angles.
        const Quaternion rotation = i == 0 ? FromEuler(90, 30, 0) : random.Rotation();
        EXPECT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.05f);
        EXPECT_LT(Angle(LookRotation(rotation * Axis::Forward, rotation * Axis::Up), rotation), 0.05f);
    }
}

TEST(Rotations, DegenerateInputGivesNoNaN) {
    EXPECT_EQ(LookRotation(Vector3()), Quaternion());
    EXPECT_TRUE(Near(LookRotation(Axis::Up) * Axis::Forward, Axis::Up));
    EXPECT_TRUE(Near(FromToRotation(Axis::Up, -Axis::Up) * Axis::Up, -Axis::Up));
    EXPECT_EQ(RotateTowards(Quaternion(), Quaternion(), 0.0f), Quaternion());
    EXPECT_EQ(Normalized(Vector3()), Vector3());
    EXPECT_NEAR(Angle(RotateTowards(Axis::Forward, -Axis::Forward, 10.0f), Axis::Forward), 10.0f, 0.01f);
}

} // namespace
} // namespace Engine
