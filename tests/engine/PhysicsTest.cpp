/*
 * Places colliders in a world and checks what rays, overlap queries and physics steps make of
 * them. Most ray tests look along the z axis from the origin and compare rounded distances, so
 * each number follows from a centre and a half size. Several move, resize, switch off or destroy
 * objects between two queries without a step, as a query must see such changes at once. The last
 * tests run steps and compare places and velocities.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class PhysicsTest : public testing::Test {
protected:
    // The position is local to the parent, and the size goes straight to the collider: whole edge
    // lengths for a box, the radius for a sphere. A box of size 2 at z 10 is thus hit at 9.
    template <class T, class Size>
    static Object& Place(Vector3 position, Size size, Object* parent = nullptr) {
        Object& object = Object::Create("Thing", parent);
        object.GetTransform().SetLocalPosition(position);
        object.Add<T>(size);
        return object;
    }

    std::vector<float> Distances(const Ray& ray, float length = 100.0f, LayerMask layers = AllLayers) {
        std::vector<RaycastHit> hits;
        Physics::RaycastAll(ray, length, layers, hits);
        std::vector<float> distances;
        for (const RaycastHit& hit : hits) {
            // Rounded to hundredths, so that the lists can be compared for equality.
            distances.push_back(std::round(hit.Distance * 100.0f) / 100.0f);
        }
        return distances;
    }

    void Run(float seconds) {
        // The 0.01 taken off keeps rounding in the summed time from adding a step. PhysicsDelta
        // must be larger than that, or a run of one step would take none.
        for (float time = 0.0f; time < seconds - 0.01f; time += Time::PhysicsDelta) {
            _world.Step(Time::PhysicsDelta);
        }
    }

    World _world;
    const Ray _ahead;
};

TEST_F(PhysicsTest, RaysGiveEveryHitNearestFirst) {
    Object& box = Place<BoxCollider>({0, 0, 20}, Vector3(2));
    // Turned by 45 degrees, the box shows the ray an edge half a diagonal from its centre: 20 -
    // 1.41 = 18.59.
    box.GetTransform().SetEulerAngles({0, 45, 0});
    Object& shield = Place<SphereCollider>({0, 0, 10}, 1.0f);
    // Stretched along z alone, the sphere reaches 3 towards the ray, giving 10 - 3 = 7, but still
    // only 1 sideways, so the ray at x 1.2 passes it.
    shield.GetTransform().SetLocalScale({1, 1, 3});
    shield.SetLayer(Layer::FirstCustom);
    Place<SphereCollider>({0, 0, -5}, 1.0f);
    // This sphere and the box after it hold the start of the ray, and neither counts as a hit; nor
    // does the sphere behind.
    Place<SphereCollider>({0, 0, 0}, 1.0f);
    Place<BoxCollider>({0, 0, 0}, Vector3(1));

    EXPECT_EQ(Distances(_ahead), std::vector({7.0f, 18.59f}));
    EXPECT_EQ(Distances(_ahead, 18.0f), std::vector({7.0f}));
    EXPECT_EQ(Distances(_ahead, 100.0f, MaskOf(Layer::Default)), std::vector({18.59f}));
    // At x 1.2 the turned box begins 1.41 - 1.2 = 0.21 before its centre, at 19.79.
    EXPECT_EQ(Distances({.Origin = {1.2f, 0, 0}}), std::vector({19.79f}));
    EXPECT_TRUE(Near(Physics::Raycast(_ahead)->Normal, -Axis::Forward));
    // The shield stands nearer, but only the box's own tree is asked.
    EXPECT_EQ(&Physics::RaycastTree(box, _ahead)->GetObject(), &box);
    // A ray without a direction hits nothing, even from inside the shield.
    EXPECT_FALSE(Physics::Raycast({.Origin = {0, 0, 10}, .Direction = {}}));
}

TEST_F(PhysicsTest, QueriesFollowChangesWithinAFrame) {
    Object& ship = Object::Create("Ship");
    Object& hull = Place<BoxCollider>({0, 0, 10}, Vector3(2), &ship);
    ship.Add<Rigidbody>();
    // The collider sits on the hull, but the hit names the ship as its body because the Rigidbody
    // is there.
    EXPECT_EQ(&Physics::Raycast(_ahead)->BodyObject(), &ship);

    ship.GetTransform().Translate({0, 0, 5});
    EXPECT_EQ(Distances(_ahead), std::vector({14.0f}));
    Object& twin = ship.Copy();
    // The copy keeps its own size: the hull now begins at 15 - 2 = 13, the twin still at 15 - 1 =
    // 14.
    hull.Get<BoxCollider>()->SetSize(Vector3(4));
    EXPECT_EQ(Distances(_ahead), std::vector({13.0f, 14.0f}));
    ship.DestroyNow();
    EXPECT_EQ(&Physics::Raycast(_ahead)->BodyObject(), &twin);
    twin.GetInChildren<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(_ahead));
}

TEST_F(PhysicsTest, QueriesFollowTheFewThatMoveAmongMany) {
    // Enough others that a query takes again only those that have moved.
    for (int i = 0; i < 8; ++i) {
        // They stand at x 100 to 170, well clear of the ray.
        Place<SphereCollider>({100.0f + static_cast<float>(i) * 10.0f, 0, 0}, 1.0f);
    }
    Object& fleet = Object::Create("Fleet");
    Object& ship = Object::Create("Ship", &fleet);
    Object& hull = Place<BoxCollider>({0, 0, 10}, Vector3(2), &ship);
    EXPECT_EQ(Distances(_ahead), std::vector({9.0f}));

    fleet.GetTransform().Translate({0, 0, 5});
    EXPECT_EQ(Distances(_ahead), std::vector({14.0f}));
    hull.SetActive(false);
    // Moved while switched off, the hull must come back at its new place, z 20, and not at the one
    // last seen.
    fleet.GetTransform().Translate({0, 0, 5});
    hull.SetActive(true);
    EXPECT_EQ(Distances(_ahead), std::vector({19.0f}));

    // A second collider on the same object has to follow it too: at z 10 the sphere begins at 7
    // and the box at 9.
    hull.Add<SphereCollider>(3.0f);
    ship.GetTransform().Translate({0, 0, -10});
    EXPECT_EQ(Distances(_ahead), std::vector({7.0f, 9.0f}));
    // Leaving the parent keeps the place in the world, and from then on the fleet's moves no
    // longer carry the ship.
    ship.SetParent(nullptr);
    EXPECT_EQ(Distances(_ahead), std::vector({7.0f, 9.0f}));
    fleet.GetTransform().Translate({0, 0, 50});
    EXPECT_EQ(Distances(_ahead), std::vector({7.0f, 9.0f}));
}

TEST_F(PhysicsTest, AQueryForSomeLayersLeavesNoOtherBehind) {
    Object& near = Place<SphereCollider>({0, 0, 10}, 1.0f);
    Object& far = Place<SphereCollider>({0, 0, 20}, 1.0f);
    far.SetLayer(Layer::FirstCustom);
    Object& trigger = Place<SphereCollider>({0, 0, 30}, 1.0f);
    // A trigger is still hit by rays.
    trigger.Get<SphereCollider>()->IsTrigger = true;
    trigger.Add<Rigidbody>();
    EXPECT_EQ(Distances(_ahead), std::vector({9.0f, 19.0f, 29.0f}));

    // All move; the first query takes only its own layer again, and the pushing passes over the trigger.
    for (Object* each : {&near, &far, &trigger}) {
        each->GetTransform().Translate({0, 0, 5});
    }
    EXPECT_EQ(Distances(_ahead, 100.0f, MaskOf(Layer::Default)), std::vector({14.0f, 34.0f}));
    far.GetTransform().Translate({0, 0, 5});
    trigger.GetTransform().Translate({0, 0, 5});
    Run(Time::PhysicsDelta);
    // The far sphere has moved twice since a query last asked for its layer: 20 + 5 + 5 - 1 = 29.
    EXPECT_EQ(Distances(_ahead, 100.0f, MaskOf(Layer::FirstCustom)), std::vector({29.0f}));
    EXPECT_EQ(Distances(_ahead), std::vector({14.0f, 29.0f, 39.0f}));
}

TEST_F(PhysicsTest, OverlapsGoByTheTrueShapes) {
    Object& ball = Place<SphereCollider>({4, 4, 0}, 1.0f);
    Object& box = Place<BoxCollider>({0, 0, 0}, Vector3(2));
    std::vector<Collider*> found;
    // The box's corner at (1, 1) is 0.8 * 1.41 = 1.13 away and the ball's surface 3.11 - 1 = 2.11.
    // A radius of 1 reaches neither, though the bounds of sphere and box overlap; 2.2 reaches
    // both.
    Physics::OverlapSphere({1.8f, 1.8f, 0}, 1.0f, AllLayers, found);
    EXPECT_TRUE(found.empty());
    Physics::OverlapSphere({1.8f, 1.8f, 0}, 2.2f, AllLayers, found);
    EXPECT_EQ(found, std::vector({box.Get<Collider>(), ball.Get<Collider>()}));

    EXPECT_FALSE(Physics::CheckBox({2.2f, 0, 0}, Vector3(1)));
}

TEST_F(PhysicsTest, ImpulsesMoveAndSpinABodyUntilDragStopsIt) {
    Object& piece = Object::Create("Piece");
    Rigidbody& body = piece.Add<Rigidbody>();
    body.Mass = 2.0f;
    // The body is 1 away from the blast, so a radius of 0.5 leaves it at rest and one of 2 moves
    // it.
    body.AddExplosionForce(100.0f, {0, -1, 0}, 0.5f);
    EXPECT_EQ(body.Velocity, Vector3());
    body.AddExplosionForce(100.0f, {0, -1, 0}, 2.0f);
    // The exchange also sets the velocity back to zero, so the next part starts from rest.
    EXPECT_TRUE(Near(std::exchange(body.Velocity, {}), {0, 0.5f, 0}));

    // Struck to the right at its nose, it moves right and its nose leads.
    body.AddImpulseAt({2, 0, 0}, {0, 0, 1});
    Run(1.0f);
    // It drifts in steps and is shown up to a step behind.
    EXPECT_NEAR(piece.GetTransform().Position().x, 1.0f, 0.025f);
    EXPECT_NEAR(piece.GetTransform().Forward().x, std::sin(1.0f), 0.03f);
    body.Drag = 2.0f;
    Run(5.0f);
    // At speed 1 with a drag of 2 there is 1 / 2 = 0.5 left to travel, and five seconds use up
    // nearly all of it.
    EXPECT_NEAR(piece.GetTransform().Position().x, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, OverlappingBodiesArePushedApartByMass) {
    Object& light = Place<BoxCollider>({0, 0, 0}, Vector3(2, 2, 8));
    Object& heavy = Place<BoxCollider>({1, 0, 0}, Vector3(2, 2, 8));
    // This trigger covers both boxes and must push neither.
    Place<SphereCollider>({0, 0, 0}, 5.0f).Get<Collider>()->IsTrigger = true;
    light.Add<Rigidbody>().IsKinematic = true;
    Rigidbody& heavyBody = heavy.Add<Rigidbody>();
    heavyBody.Mass = 3.0f;
    heavyBody.IsKinematic = true;
    Run(0.2f);
    EXPECT_EQ(light.GetTransform().Position(), Vector3());

    light.Get<Rigidbody>()->IsKinematic = false;
    heavyBody.IsKinematic = false;
    Run(1.0f);
    // The boxes overlap by 1 along x. The light one gives way by three quarters and the one of
    // mass 3 by a quarter, which leaves the centres 2 apart, just touching.
    EXPECT_NEAR(glm::distance(light.GetTransform().Position(), {-0.75f, 0, 0}), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(heavy.GetTransform().Position(), {1.25f, 0, 0}), 0.0f, 0.01f);
}

} // namespace
} // namespace Engine
