#pragma once

#include "base/Vector.h"
#include "data/records/WorldLevelData.h"
#include "engine/animation/Curve.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/render/Looks.h"

#include <optional>
#include <string>
#include <vector>

// The records of content/space. A pair is a range: the least value, then the greatest.

namespace Quorvex {

class ContentReader;
struct GameContent;

struct SkyModel {
    std::string ID;
    Engine::SkyLook Look;

    JSON_FIELDS(ID, Look)
};

struct PlanetModel {
    std::string ID;
    Engine::PlanetLook Surface;
    Engine::Color Air;
    std::optional<Engine::RingsLook> Rings;

    JSON_FIELDS(ID, Surface, Air, Rings)
};

struct SunModel {
    std::string ID;
    Engine::Color Glow;
    /// How much of the glow's width the disc takes.
    float DiscShare = 0.1f;

    JSON_FIELDS(ID, Glow, DiscShare)
};

struct AsteroidModel {
    std::string ID;
    int Seed = 1;
    Engine::Color Paint;
    Vector3 Size{1};
    /// It has 20 x 4^`Subdivisions` triangles.
    int Subdivisions = 1;
    Vector2 HealthRange{10, 20};
    /// What the damage of the last hit is multiplied by to drive the fragments apart, and along with the shot.
    float ExplosionMultiplier = 1;
    float ForceMultiplier = 0.02f;

    JSON_FIELDS(ID, Seed, Paint, Size, Subdivisions, HealthRange, ExplosionMultiplier, ForceMultiplier)
};

struct SpaceModels {
    std::vector<SkyModel> Skies;
    std::vector<PlanetModel> Planets;
    std::vector<SunModel> Suns;
    std::vector<AsteroidModel> Asteroids;

    JSON_FIELDS(Skies, Planets, Suns, Asteroids)
};

struct AsteroidFieldSettings {
    Vector2Int CountRange;
    /// In degrees.
    Vector2 VerticalRange;
    Vector2 RadiusRange;
    /// The share of the model list that is open to an asteroid, over the field from its first to its last.
    Engine::Curve FrequencyCurve;

    JSON_FIELDS(CountRange, VerticalRange, RadiusRange, FrequencyCurve)
};

struct NebulaSettings {
    Vector2Int CountRange;
    Vector2 DistanceRange;
    std::vector<Engine::Color> Colors;
    Engine::ParticleRecipe Particles;

    JSON_FIELDS(CountRange, DistanceRange, Colors, Particles)
};

/// Places that suit a planet and its sun, in degrees to the right of and above the middle of the picture.
struct Composition {
    Vector2 Planet;
    Vector2 Sun;

    JSON_FIELDS(Planet, Sun)
};

struct StarSystemSettings {
    Vector2 PlanetDistanceRange;
    Vector2 PlanetScaleRange;
    float PlanetAppearPercentage = 0;
    Vector2 SunDistanceRange;
    Vector2 SunScaleRange;
    float SunAppearPercentage = 0;
    float AsteroidAppearPercentage = 0;
    float NebulasAppearPercentage = 0;
    /// The light from the viewer's side, which keeps ships readable against the sun.
    Engine::Color FillLight;
    AsteroidFieldSettings Asteroids;
    NebulaSettings Nebulas;
    /// The first also serves a sun without a planet.
    std::vector<Composition> Compositions;
    /// For scenes that have no system of their own. Its asteroids are drawn.
    WorldLevelData Default;

    JSON_FIELDS(PlanetDistanceRange, PlanetScaleRange, PlanetAppearPercentage, SunDistanceRange, SunScaleRange,
                SunAppearPercentage, AsteroidAppearPercentage, NebulasAppearPercentage, FillLight, Asteroids, Nebulas,
                Compositions, Default)
};

/// The lens and the framing body of one virtual camera, in the units of `Engine::FramingBody`.
struct ShotSettings {
    float FieldOfView = 45;
    float Distance = 10;
    float Elevation = 0;
    float Sidestep = 0;
    float Damping = 0.15f;
    float SwingDamping = 0.7f;
    float AimDamping = 0.2f;

    JSON_FIELDS(FieldOfView, Distance, Elevation, Sidestep, Damping, SwingDamping, AimDamping)
};

struct OrbitSettings {
    /// The first view: degrees clockwise from +z, and below the horizon.
    float Heading = 0;
    float Pitch = 0;
    float Distance = 20;
    float FieldOfView = 45;
    float FollowSpeed = 1;
    /// Degrees for 50 pixels of a drag.
    float RotationSpeed = 10;
    /// Units for a pixel of a pinch.
    float PinchZoomSensitivity = 0.05f;
    /// The width and height that the fleets may fill, in heights of a 16:9 picture, and how near it comes to any ship.
    Vector2 FleetRoom{1, 1};
    float Clearance = 10;
    /// What the lists of ships take of each side of the screen, in units of the interface, which is at least 1920
    /// wide; the fleets are kept between them.
    float SideRoom = 0;

    Quaternion FirstView() const { return Engine::FromEuler(Pitch, Heading, 0); }

    JSON_FIELDS(Heading, Pitch, Distance, FieldOfView, FollowSpeed, RotationSpeed, PinchZoomSensitivity, FleetRoom,
                Clearance, SideRoom)
};

struct BattleCameraSettings {
    float BlendSeconds = 1;
    OrbitSettings Orbit;
    ShotSettings Follow;
    ShotSettings FlyFollow;
    ShotSettings CinematicFollow;
    ShotSettings CinematicStatic;
    /// One zoom shot for each: its first field of view, and its last.
    std::vector<Vector2> Zooms;
    float ZoomSeconds = 2;

    JSON_FIELDS(BlendSeconds, Orbit, Follow, FlyFollow, CinematicFollow, CinematicStatic, Zooms, ZoomSeconds)
};

/// What star systems are made of, how they are drawn by lot, and how the battle's cameras look at them.
struct SpaceContent {
    /// Filled when the game's content is loaded.
    static const SpaceContent& Get();
    /// A loader for `GameDataManager::AddContentLoader`.
    static void Load(ContentReader& reader, GameContent& content);

    SpaceModels Models;
    StarSystemSettings System;
    BattleCameraSettings Cameras;
};

} // namespace Quorvex
