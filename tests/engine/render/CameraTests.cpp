/*
 * Puts virtual cameras into a world and checks where the brain brings the real camera as time
 * passes. The fixture sets up one camera with its brain, and After steps the world and returns the
 * camera's place. Expected values come from where a blend stands at that moment, so the lengths of
 * the steps matter. Conversion between screen and world is tested without any step.
 */
#include "engine/camera/BlendListCamera.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

testing::AssertionResult Close(Vector3 actual, Vector3 expected) {
    // Allows for an error of 0.01 and prints the actual place on failure.
    return testing::AssertionResult(glm::distance(actual, expected) < 0.01f)
           << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

class CameraTest : public testing::Test {
protected:
    // Twice as wide as high, which the sums on screen points and on the confined view rely on.
    CameraTest() { Screen::SetSize({200, 100}); }

    static Object& At(Vector3 position) {
        Object& object = Object::Create("Thing");
        object.GetTransform().SetPosition(position);
        return object;
    }

    Vector3 After(float seconds) {
        // Rounded to whole frames of a tenth of a second, so that 1.2 seconds are 12 frames in
        // spite of float error.
        for (long frame = std::lround(seconds * 10); frame > 0; --frame) {
            _world.Step(0.1f);
        }
        return _camera.GetTransform().Position();
    }

    World _world;
    Camera& _camera = At({}).Add<Camera>();
    CameraBrain& _brain = _camera.GetObject().Add<CameraBrain>();
};

TEST_F(CameraTest, ConvertsBetweenScreenAndWorld) {
    _camera.GetTransform().SetPositionAndRotation({0, 10, 0}, FromEuler(90, 0, 0));
    _camera.FieldOfView = 90;
    // Chosen to agree with the perspective view: at depth 10, 90 degrees also show 10 up and 20
    // sideways. The point 10 right and 5 up then lies at 100 + 50 and 50 + 25 in both.
    _camera.OrthographicSize = 10;
    const Vector3 world(10, 0, 5);
    for (bool orthographic : {false, true}) {
        _camera.Orthographic = orthographic;
        EXPECT_TRUE(Close(_camera.WorldToScreenPoint(world), {150, 75, 10}));
        EXPECT_TRUE(Close(_camera.ScreenToWorldPoint({150, 75, 10}), world));
        const Ray ray = _camera.ScreenPointToRay({150, 75});
        EXPECT_TRUE(Close(ray.At(ray.HitPlane({}, Axis::Up).value()), world));
        // The point is above a camera that looks down, so it lies behind and its depth is
        // negative.
        EXPECT_LT(_camera.WorldToScreenPoint({0, 11, 0}).z, 0);
    }
}

TEST_F(CameraTest, BrainBlendsOrCutsToTheForemostCamera) {
    At({10, 0, 0}).Add<VirtualCamera>();
    EXPECT_TRUE(Close(After(0.1f), {10, 0, 0})) << "the first shot is not blended to";

    Object& later = At({20, 0, 0}).Add<VirtualCamera>().GetObject();
    At({99, 0, 0}).Add<VirtualCamera>().Priority = 1;
    // Halfway from 10 to 20: the later camera wins over the earlier one, and the one at 99 with
    // priority 1 over neither.
    EXPECT_TRUE(Close(After(0.5f), {15, 0, 0}));
    later.SetActive(false);
    // The way back starts at 15, not 20, and covers a fifth of the 5 units in 0.2 seconds.
    EXPECT_TRUE(Close(After(0.2f), {14, 0, 0})) << "a broken-off blend goes on from where it was";

    _brain.DefaultBlend = BlendStyle::Cut;
    later.SetActive(true);
    EXPECT_TRUE(Close(After(0.1f), {20, 0, 0}));
}

TEST_F(CameraTest, FramingStaysBehindItsTargetAndOutlivesIt) {
    Object& ship = At({5, 0, 0});
    Object& enemy = At({50, 0, 0});
    auto& follow = At({}).Add<VirtualCamera>();
    follow.Body = FramingBody{.CameraDistance = 4, .Elevation = 0};
    follow.Follow = ship.GetTransform();
    follow.LookAt = enemy.GetTransform();
    // The camera stands 4 behind the ship on the line from the enemy: 5 - 4 = 1.
    EXPECT_TRUE(Close(After(0.1f), {1, 0, 0}));
    EXPECT_TRUE(Close(_camera.GetTransform().Forward(), Axis::Right));

    enemy.DestroyNow();
    // With nothing left to look at, it swings round behind the ship's own forward axis, which
    // takes time, hence the 8 seconds.
    EXPECT_TRUE(Close(After(8), {5, 0, -4}));
    ship.DestroyNow();
    EXPECT_TRUE(Close(After(1), {5, 0, -4}));
}

TEST_F(CameraTest, BlendListPlaysItsShotsAndConfinerKeepsTheViewInside) {
    auto& list = At({}).Add<BlendListCamera>();
    // The first shot is held for a second, and the next one blends in over two.
    list.AddShot(0, 1).OrthographicSize = 4;
    VirtualCamera& closeUp = list.AddShot(2, 0);
    closeUp.OrthographicSize = 2;
    closeUp.GetTransform().SetPosition({30, 0, 0});
    EXPECT_TRUE(Close(After(0.9f), {}));
    EXPECT_TRUE(Close(After(1.2f), {15, 0, 0}));
    // Midway through the blend, the size lies between 4 and 2 just as the place lies between 0 and
    // 30.
    EXPECT_NEAR(_camera.OrthographicSize, 3, 0.01f);

    _camera.Orthographic = true;
    list.GetObject().Add<CameraConfiner>().Volume = Bounds::FromCenter({}, Vector3(20));
    list.SetEnabled(false);
    After(0.1f);
    list.SetEnabled(true);
    // The shot wants x 30, but the volume ends at 10 and the view is 2 * 2 = 4 wide to each side,
    // so the camera stops at 6.
    EXPECT_TRUE(Close(After(5), {6, 0, 0}));
}

} // namespace
