/*
 * Checks particle systems and trails by stepping a world in tenths of a second, then counting live
 * particles or measuring the x range of the drawn quads. The fixture supplies the world, a camera
 * and one object for an effect to sit on. Expected numbers follow from the object's position, its
 * scale and the tenths run so far.
 */
#include "engine/camera/Camera.h"
#include "engine/effects/EffectBatch.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

class EffectTest : public testing::Test {
protected:
    EffectTest() { _camera.GetTransform().SetPosition({0, 0, -100}); }

    void Run(int tenths) {
        for (int frame = 0; frame < tenths; ++frame) {
            _world.Step(0.1f);
        }
    }

    /// The x range that the effect's quads cover.
    Vector2 Extent(const Effect& effect) const {
        const View view(_camera);
        EffectBatch batch;
        batch.Begin(view);
        effect.Draw(batch);
        // Starts inside out so that the first vertex sets both ends; an effect that draws nothing
        // leaves (1000, -1000).
        Vector2 extent(1000, -1000);
        for (std::uint32_t index : batch.Indices()) {
            const float x = batch.Vertices()[index].Position.x;
            extent = {std::min(extent.x, x), std::max(extent.y, x)};
        }
        return extent;
    }

    // Members are built in this order, so the world stands before Object::Create runs.
    World _world;
    Camera& _camera = Object::Create("Camera").Add<Camera>();
    Ref<Object> _object = Object::Create("Effect");
};

TEST_F(EffectTest, ABurstStartsWhereItIsPlacedInThatFrameAndCleansUp) {
    const ParticleRecipe recipe{.Duration = 0.1f,
                                .Layers = {{.Burst = 3, .WorldSpace = true}, {.Burst = 1, .Delay = 0.45f}}};
    auto& particles = _object->Add<ParticleSystem>(recipe);
    particles.DestroyWhenDone = true;
    _object->GetTransform().SetPosition({10, 0, 0});
    _object->GetTransform().SetLocalScale(2);
    Run(1);
    EXPECT_EQ(particles.ParticleCount(), 3);

    _object->GetTransform().SetPosition({20, 0, 0});
    Run(2);
    // The world-space burst stays at x = 10 although the object is now at 20; scale 2 makes its
    // quads two wide, hence 9 to 11.
    EXPECT_EQ(Extent(particles), Vector2(9, 11));
    Run(4);
    // At 0.7 s the layer delayed by 0.45 s has burst too. It follows the object at 20 and so
    // reaches 21.
    EXPECT_EQ(Extent(particles), Vector2(9, 21));
    Run(7);
    EXPECT_TRUE(_object);
    Run(4);
    EXPECT_FALSE(_object);
}

TEST_F(EffectTest, AStreamKeepsItsRateUntilStoppedAndRestartsWhenShownAgain) {
    auto& particles = _object->Add<ParticleSystem>(ParticleRecipe{.Looping = true, .Layers = {{.Rate = 25}}});
    Run(50);
    // The rate gives 2.5 particles per frame, so fractions must carry over: 2 a frame would settle
    // near 20, 3 near 30.
    EXPECT_NEAR(particles.ParticleCount(), 25, 3);
    particles.Stop();
    Run(5);
    EXPECT_NEAR(particles.ParticleCount(), 12, 3);

    _object->SetActive(false);
    _object->SetActive(true);
    EXPECT_EQ(particles.ParticleCount(), 0);
    EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(EffectTest, EffectsThatLeaveDoNotStopTheOthers) {
    const ParticleRecipe stream{.Looping = true, .Layers = {{.Rate = 10, .Lifetime = {10, 10}}}};
    std::vector<ParticleSystem*> streams;
    for (const char* name : {"a", "b", "c"}) {
        streams.push_back(&Object::Create(name).Add<ParticleSystem>(stream));
    }
    Run(10);
    streams[0]->SetEnabled(false);
    streams[2]->SetEnabled(false);
    const int before = streams[1]->ParticleCount();
    Run(5);
    // Half a second at 10 a second adds 5, and none die because they live 10 s. A stream stepped
    // twice would gain about 10.
    EXPECT_NEAR(streams[1]->ParticleCount() - before, 5, 1);

    streams[0]->SetEnabled(true);
    Run(5);
    EXPECT_NEAR(streams[0]->ParticleCount(), 5, 1);
    EXPECT_EQ(streams[2]->ParticleCount(), 0);
}

TEST_F(EffectTest, ATrailCoversItsLifetimeNeverStreaksAfterAClearAndRemovesItself) {
    auto& trail = _object->Add<TrailRenderer>();
    const auto fly = [&](int tenths) {
        for (int frame = 0; frame < tenths; ++frame) {
            _object->GetTransform().Translate(Axis::Right);
            Run(1);
        }
    };
    fly(30);
    // At one unit per tenth, the last second of flight spans x = 20 to 30.
    EXPECT_NEAR(Extent(trail).x, 20, 0.1f);
    EXPECT_NEAR(Extent(trail).y, 30, 0.1f);

    _object->GetTransform().SetPosition({-20, 0, 0});
    trail.Clear();
    fly(3);
    // A streak from before the jump would still reach x = 30.
    EXPECT_NEAR(Extent(trail).y, -17, 0.1f);

    trail.DestroyWhenFaded = true;
    Run(8);
    EXPECT_TRUE(_object);
    Run(4);
    EXPECT_FALSE(_object);
}

} // namespace
