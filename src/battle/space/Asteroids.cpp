/*
 * Draws belts of asteroids as plain data and turns such data into objects. `DrawBelt` does the
 * drawing and touches no scene, so a field can be recorded now and built later. `Show` clears the
 * old field and asks for each model, and `Place` makes the object when the model is there. The
 * editor's variant skips the loading, as its prefabs are at hand.
 */
#include "battle/space/Asteroids.h"

#include "battle/space/SpaceContent.h"
#include "battle/space/SpaceDraws.h"
#include "core/loading/AssetReferenceExtention.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/scene/World.h"

namespace Quorvex {
namespace {

constexpr std::uint64_t DefaultFieldSeed = 7;

} // namespace

Asteroids::Asteroids(const AsteroidFieldSettings& settings)
    : _AsteroidCountRange(settings.CountRange), _AsteroidVerticalRange(settings.VerticalRange),
      _FieldRadiusRange(settings.RadiusRange), _FrequencyCurve(settings.FrequencyCurve) {}

void Asteroids::CreateAsteroidField() {
    // The record must exist by now; `RandomWorldCreator::Create` makes one before it calls this.
    std::vector<AsteroidData>& field = PersistentData::Instance->WorldLevelData->Asteroids;
    field = DrawField(GameDataManager::Instance->Asteroids.size(), Engine::Random());
    Show(field);
}

void Asteroids::CreateAsteroidField(const WorldLevelData& worldLevelData) {
    Show(worldLevelData.Asteroids);
}

void Asteroids::CreateDefaultField() {
    // A generator of its own keeps the field the same and leaves the shared one untouched.
    Base::Random random(DefaultFieldSeed);
    Show(DrawField(GameDataManager::Instance->Asteroids.size(), random));
}

void Asteroids::CreateAsteroidFieldData(const GameDataManager& gameData, WorldLevelData& worldLevelData) const {
    for (AsteroidData& asteroid : DrawField(gameData.Asteroids.size(), Engine::Random())) {
        MyVector3& rotation = asteroid.TransformData.Rotation;
        // Through a quaternion and back, so that the record holds the angles in the form `ToEuler`
        // gives, which may be other numbers for the same turn.
        rotation = Engine::ToEuler(Engine::FromEuler(rotation.Vector()));
        worldLevelData.Asteroids.push_back(asteroid);
    }
}

void Asteroids::CreateAsteroidFieldEditor() {
    DestroyAsteroids();
    for (const AsteroidData& asteroid : DrawField(AsteroidsPrefabs.size(), Engine::Random())) {
        Place(AsteroidsPrefabs.at(static_cast<std::size_t>(asteroid.Index)), asteroid);
    }
}

void Asteroids::ClearAsteroids() {
    DestroyAsteroids();
    // What is left are children not in the list. `DestroyNow` is needed, since the loop ends only
    // when the child count falls.
    while (GetObject().ChildCount() > 0) {
        GetObject().Child(0).DestroyNow();
    }
}

std::vector<AsteroidData> Asteroids::DrawField(std::size_t modelCount, Base::Random& random) const {
    return DrawBelt({_AsteroidCountRange, _AsteroidVerticalRange, _FieldRadiusRange, _FrequencyCurve},
                    GetTransform().Position(), modelCount, random);
}

std::vector<AsteroidData> Asteroids::DrawBelt(const AsteroidFieldSettings& settings, Vector3 centre,
                                              std::size_t modelCount, Base::Random& random) {
    const int count = random.Range(settings.CountRange.x, settings.CountRange.y);
    std::vector<AsteroidData> field;
    for (int i = 0; i < count; ++i) {
        const float openShare = settings.FrequencyCurve(static_cast<float>(i) / static_cast<float>(count));
        // The curve opens a share of the models along the belt: with 8 models and a share of 0.5
        // the index is 0 to 3, as the upper end is excluded.
        const int index = random.Range(0, static_cast<int>(openShare * static_cast<float>(modelCount)));
        // Braces are evaluated from left to right, so these draws have a fixed order. Reordering
        // or dropping one gives another belt for the same seed.
        const Vector3 bearing{SpaceDraws::Within(settings.VerticalRange, random),
                              random.Range(0.0f, SpaceDraws::FullTurn),
                              SpaceDraws::Within(settings.VerticalRange, random)};
        const Vector3 offset =
            Engine::FromEuler(bearing) * Engine::Axis::Forward * SpaceDraws::Within(settings.RadiusRange, random);
        field.push_back({index, {centre + offset, SpaceDraws::Angles(random), Vector3(1)}});
    }
    return field;
}

void Asteroids::Show(const std::vector<AsteroidData>& field) {
    DestroyAsteroids();
    for (const AsteroidData& asteroid : field) {
        AssetReferenceExtention::GetAsset<SpaceModel>(
            SpaceDraws::ClampedAt(GameDataManager::Instance->Asteroids, asteroid.Index),
            [this, asteroid, generation = _generation](const auto& model) {
                // The asteroid is captured by copy, because `field` may be a temporary that is
                // gone when the model arrives.
                if (generation == _generation) {
                    Place(*model, asteroid);
                }
            },
            this);
    }
}

void Asteroids::Place(const SpaceModel& model, const AsteroidData& asteroid) {
    const TransformData& place = asteroid.TransformData;
    _InstantiatedAsteroids.emplace_back(
        model.Instantiate(place.Position.Vector(), Engine::FromEuler(place.Rotation.Vector()), &GetObject()));
}

void Asteroids::DestroyAsteroids() {
    ++_generation;
    for (const Engine::Ref<Engine::Object>& asteroid : std::exchange(_InstantiatedAsteroids, {})) {
        // A rock that was broken in the meantime has already destroyed itself and leaves an empty
        // reference.
        if (asteroid) {
            asteroid->DestroyNow();
        }
    }
}

} // namespace Quorvex
