/*
 * Makes a star system: a planet, a sun, a sky and a belt of asteroids. `DrawSystem` rolls the dice
 * into a `WorldLevelData` and `ShowSystem` builds objects from such a record, so a system can be
 * drawn, stored and shown again. Models and skies come through callbacks, and `_generation` ties
 * each callback to the system that asked for it. `Build` must come first, as it makes the light,
 * the sky and the parents that the rest relies on.
 */
#include "battle/space/RandomWorldCreator.h"

#include "base/Log.h"
#include "battle/space/Asteroids.h"
#include "battle/space/LightSource.h"
#include "battle/space/Nebulas.h"
#include "battle/space/SpaceContent.h"
#include "battle/space/SpaceDraws.h"
#include "battle/space/Staging.h"
#include "core/loading/AssetReferenceExtention.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/render/Environment.h"
#include "engine/scene/World.h"

namespace Quorvex {
namespace {

using Engine::Object;

// The light keeps these angles until a system with a sun turns it.
constexpr Vector3 FirstLightAngles{50, -30, 0};
/// Keeps the sun in the upper half of the system.
constexpr Vector2 SunPitchRange{-180, 0};

bool WinsChance(float percentage) {
    // The roll is a whole number from 0 to 99, so 30 wins on 0 to 29, 100 wins every time and 0
    // not at all.
    return percentage > static_cast<float>(Engine::Random().Range(0, 100));
}

float Within(Vector2 range) {
    return RandomWorldCreator::GetRandomRange(range.x, range.y);
}

int AnyIndex(const std::vector<std::string>& assets) {
    return Engine::Random().Range(0, static_cast<int>(assets.size()));
}

} // namespace

RandomWorldCreator& RandomWorldCreator::Build() {
    return Build(SpaceContent::Get().System);
}

RandomWorldCreator& RandomWorldCreator::Build(const StarSystemSettings& settings) {
    const Engine::BuildScope scope;
    Object& root = Object::Create("StarSystem");
    auto& creator = root.Add<RandomWorldCreator>(settings);
    creator.FirstView = SpaceContent::Get().Cameras.Orbit.FirstView();
    root.Add<Engine::PostProcessVolume>();

    Object& visuals = root.AddChild("WorldVisuals");
    creator.WorldVisualsTransform = visuals.GetTransform();
    creator._sky = visuals.AddChild("Sky").Add<Engine::Sky>();
    creator._DirectionalLight = visuals.AddChild("DirectionalLight").Add<Engine::Light>();
    creator._DirectionalLight->Tints.Fill = settings.FillLight;
    creator._DirectionalLight->GetTransform().SetLocalEulerAngles(FirstLightAngles);
    // The belt and the nebulas hang on the root and not on `visuals`, so the turn that composes
    // sun and planet in `ShowSystem` does not move them.
    creator._Asteroids = root.AddChild("Asteroids").Add<Asteroids>(settings.Asteroids);
    creator._Nebulas = root.AddChild("Nebulas").Add<Nebulas>(settings.Nebulas);
    return creator;
}

RandomWorldCreator::RandomWorldCreator(const StarSystemSettings& settings)
    : _PlanetDistanceRange(settings.PlanetDistanceRange), _PlanetScaleRange(settings.PlanetScaleRange),
      _PlanetAppearPercentage(settings.PlanetAppearPercentage), _SunDistanceRange(settings.SunDistanceRange),
      _SunScaleRange(settings.SunScaleRange), _SunAppearPercentage(settings.SunAppearPercentage),
      _AsteroidAppearPercentage(settings.AsteroidAppearPercentage),
      _NebulasAppearPercentage(settings.NebulasAppearPercentage) {}

void RandomWorldCreator::Create() {
    // A reference to the stored pointer, so that a record made here is also the one that
    // `CreateAsteroidField` writes to.
    std::shared_ptr<WorldLevelData>& record = PersistentData::Instance->WorldLevelData;
    if (!record) {
        record = std::make_shared<WorldLevelData>();
    }
    DrawSystem(*GameDataManager::Instance, *record);
    ShowSystem(*record, SunRotation::Random);
    if (WinsChance(_AsteroidAppearPercentage)) {
        _Asteroids->CreateAsteroidField();
    } else {
        // The record may be an earlier system's, whose belt would come back with a rebuild.
        record->Asteroids.clear();
        _Asteroids->ClearAsteroids();
    }
}

void RandomWorldCreator::Create(const WorldLevelData& worldLevelData) {
    try {
        ShowSystem(worldLevelData, SunRotation::Recorded);
        if (worldLevelData.Asteroids.empty()) {
            _Asteroids->ClearAsteroids();
        } else {
            _Asteroids->CreateAsteroidField(worldLevelData);
        }
    } catch (const std::exception& error) {
        // An exception while showing a record ends in the log, and the caller goes on with what
        // was built so far.
        Base::Log::Error("{}", error.what());
    }
}

void RandomWorldCreator::CreateDefault() {
    ShowSystem(SpaceContent::Get().System.Default, SunRotation::Recorded);
    _Asteroids->CreateDefaultField();
}

// Rolls a system without making any objects. The game data is passed in, so
// `GameDataManager::Instance` is not needed here.
std::shared_ptr<WorldLevelData> RandomWorldCreator::CreateWorldLevelData(const GameDataManager& gameData) const {
    auto record = std::make_shared<WorldLevelData>();
    DrawSystem(gameData, *record);
    if (WinsChance(_AsteroidAppearPercentage)) {
        _Asteroids->CreateAsteroidFieldData(gameData, *record);
    }
    return record;
}

Quaternion RandomWorldCreator::GetRandomRotation() {
    return Engine::FromEuler(SpaceDraws::Angles(Engine::Random()));
}

float RandomWorldCreator::GetRandomRange(float min, float max) {
    return Engine::Random().Range(min, max);
}

void RandomWorldCreator::DrawSystem(const GameDataManager& gameData, WorldLevelData& record) const {
    const bool hasPlanet = WinsChance(_PlanetAppearPercentage) && !gameData.PlanetsModels.empty();
    // Rolled even when a planet already brings a sun, just as the planet's rotation and scale
    // below are drawn without a planet. Moving these draws changes the system that a seed gives.
    const bool sunRollWon = WinsChance(_SunAppearPercentage);

    const Quaternion planetRotation = GetRandomRotation();
    const Vector3 planetScale(Within(_PlanetScaleRange));
    // A negative index stands for no planet. It is written each time because the record may still
    // hold an earlier system's planet.
    record.PlanetIndex = -1;
    if (hasPlanet) {
        record.PlanetIndex = AnyIndex(gameData.PlanetsModels);
        const Vector3 direction = GetRandomRotation() * Engine::Axis::Forward;
        record.PlanetTransformData = {direction * Within(_PlanetDistanceRange), Engine::ToEuler(planetRotation),
                                      planetScale};
    }

    // A planet always comes with a sun to light it; the sun's own roll matters only when there is
    // no planet.
    record.HasSun = hasPlanet || sunRollWon;
    if (record.HasSun) {
        // A pitch of -90 puts the sun straight above the centre, while 0 and -180 put it level
        // with it.
        const Vector3 bearing{Within(SunPitchRange), GetRandomRange(0, SpaceDraws::FullTurn), 0};
        const Vector3 position = Engine::FromEuler(bearing) * Engine::Axis::Forward * Within(_SunDistanceRange);
        record.SunTransformData = {position, Vector3(), Vector3(Within(_SunScaleRange))};
    }

    record.SkyboxIndex = AnyIndex(gameData.SkyboxesMaterials);
}

void RandomWorldCreator::ShowSystem(const WorldLevelData& record, SunRotation sunRotation) {
    // Must come before the loads below: it raises the generation that they capture.
    DestroyBodies();
    const GameDataManager& gameData = *GameDataManager::Instance;
    std::optional<Vector3> planetPosition;
    std::optional<Vector3> sunPosition;

    const bool hasPlanet = record.PlanetIndex >= 0;
    if (hasPlanet && record.PlanetTransformData) {
        planetPosition = record.PlanetTransformData->Position.Vector();
        LoadBody(SpaceDraws::ClampedAt(gameData.PlanetsModels, record.PlanetIndex), *record.PlanetTransformData,
                 [this](Object& planet) { _planet = planet; });
    }
    // A planet calls for its sun even if the record's flag is not set, provided that a place for
    // the sun was recorded.
    if ((record.HasSun || hasPlanet) && record.SunTransformData) {
        sunPosition = record.SunTransformData->Position.Vector();
        LoadBody(gameData.Sun, *record.SunTransformData, [this, sunRotation](Object& sun) {
            _sun = sun;
            // `DrawSystem` records no rotation for the sun, so a new system turns it here, after
            // `LoadBody` has applied the recorded angles.
            if (sunRotation == SunRotation::Random) {
                sun.GetTransform().SetLocalRotation(GetRandomRotation());
            }
        });
        // The light shines from the sun towards the centre: a sun at (0, 0, 500) gives the
        // direction (0, 0, -1). Light and sun share a parent, so the turn below keeps them in
        // line.
        _DirectionalLight->GetTransform().SetLocalRotation(Engine::LookRotation(Engine::Normalized(-*sunPosition)));
    }
    if (planetPosition || sunPosition) {
        // Worked out from the recorded positions and not from the objects, so it need not wait for
        // the models. Bodies that arrive later take local places and are turned along.
        WorldVisualsTransform->SetRotation(
            FirstView * StagingRotation(planetPosition, sunPosition, SpaceContent::Get().System.Compositions));
    }
    LoadSky(SpaceDraws::ClampedAt(gameData.SkyboxesMaterials, record.SkyboxIndex));
}

void RandomWorldCreator::LoadBody(const std::string& id, const TransformData& place,
                                  std::function<void(Object&)> onMade) {
    const auto make = [this, place, onMade = std::move(onMade), generation = _generation](const auto& model) {
        // The model was asked for by a system that has since been replaced.
        if (generation != _generation) {
            return;
        }
        Object& body = model->Instantiate(&WorldVisualsTransform->GetObject());
        body.GetTransform().SetLocalPosition(place.Position.Vector());
        body.GetTransform().SetLocalEulerAngles(place.Rotation.Vector());
        body.GetTransform().SetLocalScale(place.Scale.Vector());
        _InstantiatedObjects.emplace_back(body);
        // Sets `_planet` or `_sun`, which the link below reads, so it has to run first.
        onMade(body);
        LinkSunToPlanet();
    };
    AssetReferenceExtention::GetAsset<SpaceModel>(id, make, this);
}

void RandomWorldCreator::LoadSky(const std::string& id) {
    const auto show = [this, generation = _generation](const auto& look) {
        // The sky object stays and only its look changes, so the old look remains until the new
        // one has arrived.
        if (generation == _generation) {
            _sky->Look = *look;
        }
    };
    AssetReferenceExtention::GetAsset<const Engine::SkyLook>(id, show, this);
}

void RandomWorldCreator::LinkSunToPlanet() const {
    // Called after each body because either may arrive first; the link is made once both are
    // there. A planet without a `LightSource` is left alone.
    if (LightSource* lighting = _planet && _sun ? _planet->Get<LightSource>() : nullptr) {
        lighting->Sun = _sun;
    }
}

void RandomWorldCreator::DestroyBodies() {
    // Raised even when the list is empty, since loads of the earlier system may still be under
    // way.
    ++_generation;
    for (const Engine::Ref<Object>& body : std::exchange(_InstantiatedObjects, {})) {
        if (body) {
            body->DestroyNow();
        }
    }
}

} // namespace Quorvex
