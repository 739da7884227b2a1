#pragma once

#include "battle/space/SpaceAssets.h"
#include "core/quality/AsteroidsMarker.h"
#include "engine/animation/Curve.h"

#include <vector>

namespace Base {
class Random;
}

namespace Quorvex {

class GameDataManager;
struct AsteroidData;
struct AsteroidFieldSettings;
struct WorldLevelData;

/// A belt of asteroids around its own position.
class Asteroids : public AsteroidsMarker {
public:
    explicit Asteroids(const AsteroidFieldSettings& settings);

    /// Draws a new field, and records it in `PersistentData::WorldLevelData`.
    void CreateAsteroidField();
    /// Rebuilds the recorded field.
    void CreateAsteroidField(const WorldLevelData& worldLevelData);
    /// The same field every time, without a record.
    void CreateDefaultField();
    /// Draws a field into the record and makes no objects.
    void CreateAsteroidFieldData(const GameDataManager& gameData, WorldLevelData& worldLevelData) const;
    /// For authoring: makes a field of `AsteroidsPrefabs` at once, without a record.
    void CreateAsteroidFieldEditor();
    /// The fragments of broken asteroids go too.
    void ClearAsteroids();

    /// A belt around `centre`; the same draws give the same belt.
    static std::vector<AsteroidData> DrawBelt(const AsteroidFieldSettings& settings, Engine::Vector3 centre,
                                              std::size_t modelCount, Base::Random& random);

    std::vector<SpaceModel> AsteroidsPrefabs;

private:
    std::vector<AsteroidData> DrawField(std::size_t modelCount, Base::Random& random) const;
    void Show(const std::vector<AsteroidData>& field);
    void Place(const SpaceModel& model, const AsteroidData& asteroid);
    void DestroyAsteroids();

    Engine::Vector2Int _AsteroidCountRange;
    Engine::Vector2 _AsteroidVerticalRange;
    Engine::Vector2 _FieldRadiusRange;
    Engine::Curve _FrequencyCurve;
    std::vector<Engine::Ref<Engine::Object>> _InstantiatedAsteroids;
    /// Counts the fields, so that a model that arrives for an earlier one is dropped.
    int _generation = 0;
};

} // namespace Quorvex
