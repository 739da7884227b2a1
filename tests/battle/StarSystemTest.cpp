/*
 * Checks how a star system is rolled into a record, built from it and stored, and how its
 * asteroids and nebulas behave. Tests adjust the settings, make a creator from them and let it
 * create a system, then compare the record in the persistent data with the objects below the
 * creator. Models arrive some frames later, so the game is stepped before they are looked up. The
 * last two tests work on the asteroid field and the nebulas directly, without creating a system.
 */
#include "battle/space/Asteroid.h"
#include "battle/space/Asteroids.h"
#include "battle/space/LightSource.h"
#include "battle/space/Nebulas.h"
#include "battle/space/RandomWorldCreator.h"
#include "battle/space/SpaceContent.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/camera/Camera.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/GameTest.h"

#include <set>

namespace Quorvex {
namespace {

using Engine::Object;

class StarSystemTest : public GameTest {
protected:
    void SetUp() override {
        StartWithManagers();
        Settings = SpaceContent::Get().System;
        // Certain rolls and a fixed count make the number of objects predictable; tests about
        // chance or ranges override them before they call NewCreator.
        Settings.PlanetAppearPercentage = 100;
        Settings.AsteroidAppearPercentage = 100;
        Settings.Asteroids.CountRange = {12, 12};
    }

    /// Replaces the creator by one with the present `Settings`.
    RandomWorldCreator& NewCreator() {
        // Destroys the old creator with all it built, so references that an earlier call returned
        // are dead after this one.
        if (_creator) {
            _creator->GetObject().DestroyNow();
        }
        _creator = RandomWorldCreator::Build(Settings);
        return *_creator;
    }

    // Searches below the current creator and yields null if there is no such component, which
    // tests use to show that something is absent.
    template <class T>
    T* Find() const {
        return _creator->GetObject().GetInChildren<T>();
    }
    Object* Named(std::string_view name) const { return _creator->GetObject().FindDescendant(name); }
    static WorldLevelData& Record() { return *PersistentData::Instance->WorldLevelData; }

    /// What stands where, once the models have arrived. The sun always faces the camera, so its rotation is left out.
    std::multiset<std::string> Survey() {
        Game().Step(3);
        // A multiset, because objects with the same path and place must still count separately.
        std::multiset<std::string> seen{fmt::format("sky {}", Find<Engine::Sky>()->Look.Seed)};
        for (const auto* renderer : _creator->GetObject().GetAllInChildren<Engine::MeshRenderer>()) {
            const Engine::Transform& place = renderer->GetTransform();
            // A point off the centre, with three different coordinates, gives away rotation and
            // scale as well as position.
            const Vector3 point =
                renderer->GetObject().Name() == "Sun" ? place.Position() : place.TransformPoint({1, 2, 3});
            seen.insert(
                fmt::format("{} {:.1f} {:.1f} {:.1f}", renderer->GetObject().Path(), point.x, point.y, point.z));
        }
        return seen;
    }

    StarSystemSettings Settings;

private:
    Engine::Ref<RandomWorldCreator> _creator;
};

TEST_F(StarSystemTest, TheStoredRecordRebuildsTheSameSystem) {
    NewCreator().Create();
    const std::multiset<std::string> first = Survey();
    // One sky, the planet with its atmosphere and rings, one sun and 12 asteroids: 17 entries.
    EXPECT_EQ(first.size(), 1u + 3 + 1 + 12);
    // The trip through text makes a copy that the next creations cannot change, and also tests
    // that nothing needed for the rebuild is lost in storage.
    const auto stored = Base::FromJsonText<WorldLevelData>(Base::ToJsonText(Record()));
    ASSERT_TRUE(stored);

    RandomWorldCreator& creator = NewCreator();
    creator.Create();
    EXPECT_NE(Survey(), first);
    // What is still on its way for one system must not turn up in the next.
    creator.Create();
    // No step lies between this and the creation before, so that system's models may still be
    // pending when the rebuild starts.
    creator.Create(*stored);
    EXPECT_EQ(Survey(), first);
}

TEST_F(StarSystemTest, APlanetBringsASunThatLightsItAndTheShips) {
    // The sun's own roll must fail, so the sun found below can come from the planet alone.
    Settings.SunAppearPercentage = 0;
    NewCreator().Create();
    Game().Step(3);
    ASSERT_TRUE(Record().HasSun);
    const Vector3 sun = Named("Sun")->GetTransform().Position();
    EXPECT_LT(Engine::Angle(Find<Engine::Light>()->GetTransform().Forward(), -sun), 0.1f);
    // The planet carries the LightSource component, so this is the way from the planet to the sun.
    // The ships' light above is measured from the world's origin instead.
    const Vector3 toSun = sun - Find<LightSource>()->GetTransform().Position();
    for (const char* part : {"Planet", "Atmosphere", "Rings"}) {
        EXPECT_LT(glm::distance(Named(part)->Get<Engine::MeshRenderer>()->Values.LightSource, toSun), 0.01f) << part;
    }
}

// The first system fills the record with a planet, a sun and asteroids, so anything the second one
// fails to reset would show.
TEST_F(StarSystemTest, FailedRollsLeaveNothingOfAnEarlierSystemInTheRecord) {
    NewCreator().Create();
    Settings.PlanetAppearPercentage = Settings.SunAppearPercentage = Settings.AsteroidAppearPercentage = 0;
    RandomWorldCreator& creator = NewCreator();
    // Taken before the creation, because a system without a sun must leave the light as it was.
    const Vector3 light = Find<Engine::Light>()->GetTransform().Forward();
    creator.Create();
    EXPECT_EQ(Record().PlanetIndex, -1);
    EXPECT_FALSE(Record().HasSun);
    // Rebuilding from a record without a planet must not clamp its index of -1 to the first model.
    // The sky is then the single entry in the survey.
    creator.Create(Record());
    EXPECT_EQ(Survey().size(), 1u);
    EXPECT_EQ(Find<Engine::Light>()->GetTransform().Forward(), light);
}

TEST_F(StarSystemTest, DrawsStayWithinTheirRangesAndReachEveryModel) {
    Settings.Asteroids.CountRange = {5, 7};
    Settings.Asteroids.FrequencyCurve = {{0, 0}, {0.5f, 1}};
    const RandomWorldCreator& creator = NewCreator();
    // Distances are measured from the origin, with 0.01 to spare at both ends for rounding.
    const auto within = [](const TransformData& place, Vector2 range) {
        const float distance = glm::length(place.Position.Vector());
        return distance > range.x - 0.01f && distance < range.y + 0.01f;
    };
    std::set<int> planets, skies, rocks;
    std::set<std::size_t> counts;
    // Many rolls, so that every model has its chance to turn up. Rolling a record builds nothing,
    // as the survey at the end confirms.
    for (int i = 0; i < 200; ++i) {
        const auto record = creator.CreateWorldLevelData(*GameDataManager::Instance);
        planets.insert(record->PlanetIndex);
        skies.insert(record->SkyboxIndex);
        counts.insert(record->Asteroids.size());
        ASSERT_TRUE(within(*record->PlanetTransformData, Settings.PlanetDistanceRange));
        ASSERT_TRUE(within(*record->SunTransformData, Settings.SunDistanceRange));
        ASSERT_GE(record->SunTransformData->Position.y, -0.01f);
        ASSERT_EQ(record->Asteroids.front().Index, 0);
        for (const AsteroidData& rock : record->Asteroids) {
            rocks.insert(rock.Index);
            ASSERT_TRUE(within(rock.TransformData, Settings.Asteroids.RadiusRange));
        }
    }
    EXPECT_EQ(planets.size(), GameDataManager::Instance->PlanetsModels.size());
    EXPECT_EQ(skies.size(), GameDataManager::Instance->SkyboxesMaterials.size());
    EXPECT_EQ(rocks.size(), GameDataManager::Instance->Asteroids.size());
    // The upper end of the count range is exclusive: {5, 7} gives 5 or 6. Equal ends, as in {12,
    // 12}, give that number.
    EXPECT_EQ(counts, (std::set<std::size_t>{5, 6}));
    EXPECT_EQ(Survey().size(), 1u);
}

TEST_F(StarSystemTest, EveryPlanetStandsInTheFirstViewAndTheSunNeverBehindTheFight) {
    RandomWorldCreator& creator = NewCreator();
    // The direction of the first view from the origin. The planet must stand between 18 and 32
    // degrees off it and the sun more than 12.
    const Vector3 ahead = creator.FirstView * Engine::Axis::Forward;
    for (int i = 0; i < 60; ++i) {
        creator.Create();
        Game().Step(2);
        const float planet = Engine::Angle(ahead, Find<LightSource>()->GetTransform().Position());
        ASSERT_GT(planet, 18);
        ASSERT_LT(planet, 32);
        ASSERT_GT(Engine::Angle(ahead, Named("Sun")->GetTransform().Position()), 12);
    }
}

TEST_F(StarSystemTest, ARebuildClampsIndicesAndKeepsWhatItMadeBeforeAFault) {
    RandomWorldCreator& creator = NewCreator();
    WorldLevelData record = *creator.CreateWorldLevelData(*GameDataManager::Instance);
    // Both indices lie outside their lists: 99 must end at the last planet and -3 at the first
    // sky.
    record.PlanetIndex = 99;
    record.SkyboxIndex = -3;
    creator.Create(record);
    Game().Step(2);
    EXPECT_TRUE(Named(GameDataManager::Instance->PlanetsModels.back()));
    EXPECT_EQ(Find<Engine::Sky>()->Look, SpaceContent::Get().Models.Skies.front().Look);

    record.PlanetTransformData.reset();
    record.HasSun = false;
    // The record still lists asteroids, so the rebuild runs into the empty model list. The sun
    // must be there all the same, while the planet without a transform is left out.
    GameDataManager::Instance->Asteroids.clear();
    Play("expect-error \"empty list\"");
    creator.Create(record);
    Game().Step(2);
    EXPECT_FALSE(Find<LightSource>());
    EXPECT_TRUE(Named("Sun"));
}

TEST_F(StarSystemTest, AnAsteroidBreaksOnceIntoFragmentsThatStayInTheField) {
    Settings.Asteroids.CountRange = {1, 1};
    NewCreator();
    Asteroids& field = *Find<Asteroids>();
    // Declared before the prefab, whose builder holds it by reference and runs when the field is
    // created.
    const SpaceModel broken("Broken", [](Object& root) -> Object& {
        root.AddChild("Fragment").Add<Engine::Rigidbody>();
        return root;
    });
    field.AsteroidsPrefabs.emplace_back("Rock", [&](Object& rock) -> Object& {
        rock.Add<Asteroid>(AsteroidModel{.HealthRange = {12, 12}, .ExplosionMultiplier = 0, .ForceMultiplier = 2},
                           broken);
        return rock;
    });
    field.CreateAsteroidFieldEditor();
    Game().Step();

    // A reference that turns false when the rock is destroyed, which happens by the next step.
    const Engine::Ref rock(*Find<Asteroid>());
    const Vector3 hit = rock->GetTransform().Position();
    Engine::Transform& shot = Object::Create("Shot").GetTransform();
    // One unit to the left of the rock, so the push goes along positive x.
    shot.SetPosition(hit - Engine::Axis::Right);
    // A hit does 4 + 7 = 11. The first leaves 1 of the 12 health, so nothing breaks yet; the two
    // hits after the repair break the rock even if it was back at 12.
    const std::vector<DamageData> damage{{.BulletDamage = 4}, {.BulletDamage = 7}};
    rock->TakeDamage(damage, hit, &shot);
    rock->RepairDamage(damage, hit, &shot);
    EXPECT_FALSE(Named("Fragment"));
    rock->TakeDamage(damage, hit, &shot);
    rock->TakeDamage(damage, hit, &shot);
    Game().Step();
    EXPECT_FALSE(rock);
    // Still one child: the rock is gone and a single set of fragments has taken its place,
    // although several hits landed before the step.
    ASSERT_EQ(field.GetObject().ChildCount(), 1);
    // The damage of 11 times the force multiplier of 2; the explosion multiplier of 0 adds
    // nothing.
    EXPECT_NEAR(Find<Engine::Rigidbody>()->Velocity.x, 22, 0.01f);

    field.ClearAsteroids();
    EXPECT_EQ(field.GetObject().ChildCount(), 0);
}

TEST_F(StarSystemTest, NebulasShareAColourAndReplaceTheEarlierOnes) {
    Settings.Nebulas.CountRange = {3, 4};
    NewCreator();
    Nebulas& nebulas = *Find<Nebulas>();
    nebulas.CreateNebulas();
    // The second call must remove the first set at once, with no step between. The range {3, 4}
    // gives 3 clouds, so leftovers would make 6.
    nebulas.CreateNebulas();
    const auto clouds = nebulas.GetObject().GetAllInChildren<Engine::ParticleSystem>();
    ASSERT_EQ(clouds.size(), 3u);
    for (const Engine::ParticleSystem* cloud : clouds) {
        EXPECT_EQ(cloud->Tint, clouds.front()->Tint);
        EXPECT_EQ(cloud->GetTransform().Position().z, 0);
    }
    nebulas.ClearNebulas();
    EXPECT_EQ(nebulas.GetObject().ChildCount(), 0);
}

} // namespace
} // namespace Quorvex
