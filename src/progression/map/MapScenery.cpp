#include "progression/map/MapScenery.h"

#include "base/Random.h"
#include "battle/space/LightSource.h"
#include "battle/space/SpaceAssets.h"
#include "battle/space/SpaceDraws.h"
#include "core/display/WideView.h"
#include "core/ui/Spin.h"
#include "core/ui/Theme.h"
#include "data/GameDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex::MapScenery {
namespace {

using Engine::Color;
using Engine::EffectShape;
using Engine::Object;

constexpr float CameraPitch = 36.0f;
constexpr float CameraDistance = 36.0f;
constexpr float FieldOfView = 32.0f;

constexpr Vector3 GalaxyPlace{0.0f, -5.0f, 12.0f};
constexpr float GalaxyRadius = 26.0f;
constexpr int GalaxyArms = 3;
/// Degrees that an arm winds from the core to the rim.
constexpr float ArmWinding = 330.0f;
constexpr int GalaxyStars = 1500;
constexpr int GalaxyClouds = 110;
constexpr Color CoreColor = Color::Hex(0xFFD9A8);
constexpr std::array ArmColors{Color::Hex(0x4C8CFF), Color::Hex(0x9A6CFF), Color::Hex(0x38C0FF)};

constexpr float FirstOrbit = 1.75f;
constexpr float OrbitSpacing = 0.8f;
constexpr int RingSegments = 96;

void BuildCamera() {
    auto& camera = Object::Create("Camera").Add<Engine::Camera>();
    Engine::Transform& eye = camera.GetTransform();
    eye.SetEulerAngles({CameraPitch, 0.0f, 0.0f});
    eye.SetPosition(-eye.Forward() * CameraDistance);
    KeepWideView(camera, FieldOfView);
}

Engine::SpriteRenderer& AddLight(Object& object, EffectShape shape, Color color, float size, float heat = 0.0f) {
    auto& sprite = object.Add<Engine::SpriteRenderer>();
    sprite.Paint = {.Shape = shape, .Heat = heat};
    sprite.Tint = color;
    sprite.Size = Vector2(size);
    return sprite;
}

/// `reach` runs from 0 at the core to 1 at the rim.
Vector3 PointOnArm(int arm, float reach, float scatter, Base::Random& random) {
    const float bearing = SpaceDraws::FullTurn * static_cast<float>(arm) / GalaxyArms + ArmWinding * reach;
    const Vector3 spine = Engine::FromEuler(0.0f, bearing, 0.0f) * Engine::Axis::Forward * (GalaxyRadius * reach);
    const Vector3 stray = random.InsideUnitSphere() * random.Value() * Vector3(1.0f, 0.3f, 1.0f);
    return spine + stray * scatter * (0.5f + reach);
}

Color ColorOnArm(int arm, float reach) {
    return Engine::Lerp(CoreColor, ArmColors[arm], std::min(1.0f, reach * 2.6f));
}

void BuildGalaxy() {
    Object& galaxy = Object::Create("Galaxy");
    galaxy.GetTransform().SetPosition(GalaxyPlace);
    galaxy.Add<Spin>(Vector3(0.0f, -0.7f, 0.0f));
    AddLight(galaxy, EffectShape::Soft, CoreColor.WithAlpha(0.3f), 0.0f).Size = {15.0f, 8.0f};
    AddLight(galaxy, EffectShape::Glow, CoreColor.WithAlpha(0.55f), 0.0f).Size = {8.0f, 4.4f};

    Base::Random random(7);
    for (int index = 0; index < GalaxyClouds; ++index) {
        const int arm = index % GalaxyArms;
        const float reach = 0.08f + 0.92f * static_cast<float>(index) / GalaxyClouds;
        const Color color = ColorOnArm(arm, reach).WithAlpha(0.13f - 0.06f * reach);
        auto& cloud = AddLight(galaxy, EffectShape::Soft, color, random.Range(4.0f, 7.0f) * (0.7f + reach));
        cloud.Size.y *= 0.6f;
        cloud.Offset = PointOnArm(arm, reach, 1.2f, random);
    }
    for (int index = 0; index < GalaxyStars; ++index) {
        const int arm = index % GalaxyArms;
        const float reach = random.Range(0.02f, 1.0f);
        const Color color = ColorOnArm(arm, reach).WithAlpha(random.Range(0.4f, 1.0f));
        auto& star = AddLight(galaxy, EffectShape::Glow, color, 0.14f + 0.4f * std::pow(random.Value(), 5.0f), 0.7f);
        star.Offset = PointOnArm(arm, reach, 4.2f, random);
    }
}

void AddRings(Object& object, std::span<const float> radii, float width, Color color) {
    Engine::MeshBuilder rings;
    rings.Use({.Paint = Color::White()});
    for (const float radius : radii) {
        rings.Ring(radius - width / 2.0f, radius + width / 2.0f, RingSegments);
    }
    object.Add<Engine::MeshRenderer>(rings.Build(), Engine::Material::Unlit(color, Engine::Blend::Additive));
}

void BuildPlanet(Object& system, int model, int orbit, float radius) {
    const auto rank = static_cast<float>(orbit);
    Object& arm = system.AddChild("Orbit");
    arm.GetTransform().SetLocalEulerAngles({0.0f, 60.0f + 137.0f * rank + 20.0f * static_cast<float>(model), 0.0f});
    arm.Add<Spin>(Vector3(0.0f, -11.0f / (1.0f + 0.6f * rank), 0.0f));

    const std::string& id = SpaceDraws::ClampedAt(GameDataManager::Instance->PlanetsModels, model);
    Object& planet = Engine::Assets::Get().LoadNow<SpaceModel>(id)->Instantiate(&arm);
    planet.GetTransform().SetLocalPosition({0.0f, 0.0f, radius});
    planet.GetTransform().SetLocalScale(0.62f + 0.18f * rank);
    // The light stands above its sun and towards the viewer, so that no planet is ever wholly dark.
    planet.Get<LightSource>()->Sun = system.FindDescendant("Light");
}

} // namespace

void BuildSpace() {
    BuildCamera();
    Object& sky = Object::Create("Sky");
    sky.Add<Engine::Sky>(Engine::SkyLook{.Seed = 45, .Density = 0.42f, .Scale = 3.0f, .Stars = 14'000});
    sky.Add<Engine::PostProcessVolume>();
    BuildGalaxy();

    Object& grid = Object::Create("Grid");
    grid.GetTransform().SetPosition({0.0f, -0.05f, 2.0f});
    AddRings(grid, std::array{8.0f, 14.0f, 20.0f, 26.0f}, 0.05f, Theme::Cyan.Scaled(0.09f));
}

void BuildStar(Object& system, Color color) {
    AddLight(system, EffectShape::Glow, color, 1.5f, 1.0f);
    AddLight(system, EffectShape::Flare, color.WithAlpha(0.8f), 1.3f, 0.6f);
    AddRings(system, std::array{0.55f}, 0.035f, color.Scaled(0.4f));
}

float BuildSun(Object& system, Color color, std::span<const int> planets) {
    AddLight(system, EffectShape::Soft, color.WithAlpha(0.28f), 7.0f);
    AddLight(system, EffectShape::Glow, color, 4.6f, 1.0f);
    AddLight(system, EffectShape::Disc, color, 1.15f, 0.9f);
    AddLight(system, EffectShape::Flare, color.WithAlpha(0.6f), 4.4f, 0.5f);
    system.AddChild("Light").GetTransform().SetLocalPosition({0.0f, 2.4f, -2.0f});

    std::vector<float> radii;
    for (const int planet : planets) {
        const int orbit = static_cast<int>(radii.size());
        radii.push_back(FirstOrbit + OrbitSpacing * static_cast<float>(orbit));
        BuildPlanet(system, planet, orbit, radii.back());
    }
    AddRings(system, radii, 0.04f, color.Scaled(0.42f));
    return radii.back();
}

} // namespace Quorvex::MapScenery
