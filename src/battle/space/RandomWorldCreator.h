#pragma once

#include "battle/space/SpaceAssets.h"
#include "core/framework/SceneSingleton.h"

#include <vector>

namespace Engine {
class Light;
class Sky;
} // namespace Engine

namespace Quorvex {

class Asteroids;
class GameDataManager;
class Nebulas;
struct StarSystemSettings;
struct TransformData;
struct WorldLevelData;

/// Makes the star system around a battle: a sky, a sun with its light, and perhaps a planet and an asteroid belt. It
/// draws a new one by lot or rebuilds a recorded one. Planet, sun and light are placed within `WorldVisualsTransform`,
/// which is then turned so that they stand well in the scene's first view.
///
///     RandomWorldCreator::Build().CreateDefault();
class RandomWorldCreator : public SceneSingleton<RandomWorldCreator> {
public:
    /// Adds the creator, with light, sky, bloom and empty fields, to the scene that is being built. Its camera needs a
    /// far plane of `FarPlane`.
    static RandomWorldCreator& Build();
    static RandomWorldCreator& Build(const StarSystemSettings& settings);
    static constexpr float FarPlane = 2000;

    explicit RandomWorldCreator(const StarSystemSettings& settings);

    /// Draws a new system, and records it in `PersistentData::WorldLevelData`.
    void Create();
    /// Rebuilds the recorded system. A fault is logged and leaves what has been made.
    void Create(const WorldLevelData& worldLevelData);
    /// The same fine system every time, without a record.
    void CreateDefault();
    /// Draws a system into a record and makes no objects.
    std::shared_ptr<WorldLevelData> CreateWorldLevelData(const GameDataManager& gameData) const;

    static Engine::Quaternion GetRandomRotation();
    /// Both ends count.
    static float GetRandomRange(float min, float max);

    /// The rotation of the camera for which the next system is arranged; at first the battle's orbit camera's.
    Engine::Quaternion FirstView;
    Engine::Ref<Engine::Transform> WorldVisualsTransform;

private:
    enum class SunRotation { Recorded, Random };

    /// Everything but the asteroids.
    void DrawSystem(const GameDataManager& gameData, WorldLevelData& record) const;
    void ShowSystem(const WorldLevelData& record, SunRotation sunRotation);
    /// `onMade` gets the object once its model has arrived, unless another system has been asked for by then.
    void LoadBody(const std::string& id, const TransformData& place, std::function<void(Engine::Object&)> onMade);
    void LoadSky(const std::string& id);
    void LinkSunToPlanet() const;
    void DestroyBodies();

    Engine::Ref<Engine::Light> _DirectionalLight;
    Engine::Ref<Engine::Sky> _sky;
    Engine::Vector2 _PlanetDistanceRange;
    Engine::Vector2 _PlanetScaleRange;
    float _PlanetAppearPercentage;
    Engine::Vector2 _SunDistanceRange;
    Engine::Vector2 _SunScaleRange;
    float _SunAppearPercentage;
    Engine::Ref<Asteroids> _Asteroids;
    float _AsteroidAppearPercentage;
    // No system has nebulas so far.
    Engine::Ref<Nebulas> _Nebulas;
    [[maybe_unused]] float _NebulasAppearPercentage;

    std::vector<Engine::Ref<Engine::Object>> _InstantiatedObjects;
    Engine::Ref<Engine::Object> _planet;
    Engine::Ref<Engine::Object> _sun;
    int _generation = 0;
};

} // namespace Quorvex
