/*
 * Puts ships, shields, shots, rocks and a backdrop into the scene, and builds the meshes that they
 * use. The caller builds `Hull` and `Turret` once and can hand the same pointers to many `AddShip`
 * calls; the ship that comes back is what `AddShield` takes as its parent. Every prop is made
 * through `At`, while `Explosion` only returns a recipe and places nothing. No state is kept here
 * between calls, so the order is free, save that a shield needs its ship first.
 */
#pragma once

#include "base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

/// Props for a battle made of the engine alone, which the rendering test and benchmarks put together.
namespace SampleBattle {

using namespace Engine;

inline constexpr Color Cyan = Color::Hex(0x38D6FF);
inline constexpr Color Red = Color::Hex(0xFF5C5C);
inline constexpr Color Amber = Color::Hex(0xFFB23E);
inline constexpr Color Violet = Color::Hex(0xB68CFF);
inline constexpr std::array Nozzles{Vector3(-0.48f, -0.04f, -1.5f), Vector3(0, 0, -1.32f),
                                    Vector3(0.48f, -0.04f, -1.5f)};

// The `Burst` counts add up to 55 particles, and the longest lifetime is 1.8. A range with two
// equal ends, such as the ring's [0.6, 0.6], leaves nothing to chance. Eight-digit colours carry
// their alpha in the last two digits.
inline constexpr std::string_view ExplosionJson = R"({"Duration": 0.2, "Layers": [
    {"Shape": "Smoke", "Additive": false, "Burst": 6, "Radius": 0.2, "Lifetime": [1.2, 1.8], "Speed": [0.5, 1.2],
     "Drag": 2, "Size": [0.6, 0.9], "Growth": 2.4, "Spin": 30, "Colors": ["#6B3420C0", "#16141C90"], "FadeIn": 0.1},
    {"Shape": "Shard", "Additive": false, "Burst": 12, "Lifetime": [1, 1.8], "Speed": [1.5, 4], "Drag": 1,
     "Size": [0.06, 0.16], "Spin": 400, "Colors": ["#FFC890", "#6A7488", "#3A4254"], "FadeOut": 0.3},
    {"Shape": "Fire", "Burst": 9, "Radius": 0.15, "Lifetime": [0.5, 0.9], "Speed": [0.8, 2.2], "Drag": 3.5, "Heat": 0.3,
     "Size": [0.35, 0.6], "Growth": 2.2, "Spin": 70, "Colors": ["#FFB23E", "#E0501CC0", "#60140880"]},
    {"Shape": "Spark", "Facing": "Along", "Burst": 26, "Lifetime": [0.4, 0.9], "Speed": [3, 8], "Drag": 2.5, "Heat": 1,
     "Size": [0.06, 0.1], "Stretch": 8, "Colors": ["#FFD080", "#FF7A2A"]},
    {"Shape": "Ring", "Facing": "Up", "Burst": 1, "Lifetime": [0.6, 0.6], "Size": [0.6, 0.6], "Growth": 8,
     "Colors": ["#FFC070A0"], "FadeOut": 1},
    {"Shape": "Glow", "Burst": 1, "Lifetime": [0.5, 0.5], "Size": [4, 4], "Heat": 0.6, "Colors": ["#FF9A3C"], "FadeOut": 1}
]})";

// Parses the text again and makes a new recipe at each call, so keep the pointer when many
// explosions share it.
inline std::shared_ptr<const ParticleRecipe> Explosion() {
    return std::make_shared<const ParticleRecipe>(*Base::FromJsonText<ParticleRecipe>(ExplosionJson, Base::StrictJson));
}

// Position and scale are local. Under a parent they are multiplied by the parent's own scale,
// which `AddSpace` relies on for the planet's air and rings.
inline Object& At(Vector3 position, Object* parent = nullptr, Vector3 scale = Vector3(1)) {
    Object& object = Object::Create("Prop", parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    return object;
}

/// Three units long. Each step of `plating` adds 16 triangles to about 450.
inline MeshPtr Hull(int plating = 8) {
    const Finish plate{.Paint = Color::Hex(0x9AA8BE), .Gloss = 0.4f, .Seams = true};
    const Finish dark{.Paint = Color::Hex(0x4C566C), .Seams = true};
    const Finish band{.Side = 1, .Seams = true};
    // The radius of the body, from 0 at the stern to 1 at the bow: about 0.26 at the stern, 0.34
    // at its widest a third of the way along, and 0.06 at the bow. Neighbouring sections ask for
    // the same value at their common edge, so they meet without a step.
    const auto girth = [](float along) { return 0.34f * std::sin(0.85f + along * 2.12f); };
    MeshBuilder builder;
    // Flattens the body to 0.68 of its height. It also holds for the band and the bridge below,
    // until the next `Place` in the loop over the sides.
    builder.Place({}, {}, {1, 0.68f, 1});
    for (int i = 0; i < plating; ++i) {
        const Vector2 along = Vector2(i, i + 1) / static_cast<float>(plating);
        // Maps 0 to 1 onto z from -1.3 to 1.5. With 8 steps a section is 0.35 long.
        const Vector2 z = along * 2.8f - 1.3f;
        builder.Use(plate).Cylinder({0, 0, z.x}, {0, 0, z.y}, girth(along.x), girth(along.y), 8);
    }
    // z = 0.66 and 0.8 are 0.7 and 0.75 of the way along, hence the two arguments of `girth`. The
    // extra 0.01 lifts the band off the plating, so that the two surfaces do not coincide.
    builder.Use(band).Cylinder({0, 0, 0.66f}, {0, 0, 0.8f}, girth(0.7f) + 0.01f, girth(0.75f) + 0.01f);
    builder.Use(plate).Cylinder({0, 0.36f, -1}, {0, 0.36f, -0.45f}, 0.17f, 0.11f, 6);
    for (float side : {-1.0f, 1.0f}) {
        // Parts are given for positive x only, and the scale of -1 mirrors them. The finish has to
        // be chosen again here, because the first side ends with the glowing windows.
        builder.Place({}, {}, {side, 1, 1}).Use(dark).Box({0.35f, -0.04f, -0.85f}, {0.3f, 0.06f, 0.5f});
        builder.Cylinder({0.48f, -0.04f, -1.48f}, {0.48f, -0.04f, -0.8f}, 0.13f, 0.17f);
        builder.Cylinder({0.48f, -0.04f, -0.7f}, {0.48f, -0.04f, -0.1f}, 0.17f, 0.07f);
        builder.Use(band).Cylinder({0.48f, -0.04f, -0.8f}, {0.48f, -0.04f, -0.7f}, 0.175f, 0.175f);
        builder.Use({.Paint = Color::Hex(0xFFE2A8), .Emission = 1});
        for (int window = 0; window < 4; ++window) {
            builder.Box({0.305f, 0.03f, -0.4f + 0.13f * static_cast<float>(window)}, {0.02f, 0.025f, 0.07f});
        }
    }
    return builder.Build();
}

inline MeshPtr Turret() {
    MeshBuilder builder;
    builder.Use({.Paint = Color::Hex(0x566078), .Seams = true}).Cylinder({}, {0, 0.08f, 0}, 0.1f, 0.07f, 6);
    return builder.Box({0, 0.05f, 0.14f}, {0.03f, 0.025f, 0.2f}).Build();
}

inline Object& AddShip(const MeshPtr& hull, const MeshPtr& turret, Vector3 position, float heading, Color side) {
    Object& ship = At(position);
    ship.GetTransform().SetEulerAngles({0, heading, 0});
    ship.Add<MeshRenderer>(hull).Values.SideColor = side;
    for (int i = 0; i < 6; ++i) {
        // The turrets are not turned over for the belly. They are 0.08 high, so the upper row
        // spans 0.19 to 0.27 and the lower one -0.26 to -0.18; both pass through the hull's
        // surface, at about 0.23 amidships.
        const float height = i < 3 ? 0.19f : -0.26f;
        At({0, height, -0.2f + 0.3f * static_cast<float>(i % 3)}, &ship).Add<MeshRenderer>(turret);
    }
    for (const Vector3& nozzle : Nozzles) {
        Object& drive = At(nozzle, &ship);
        auto& glow = drive.Add<SpriteRenderer>();
        glow.Paint.Heat = 0.5f;
        glow.Tint = side;
        glow.Size = {0.8f, 0.8f};
        auto& plume = drive.Add<SpriteRenderer>();
        plume.Paint = {.Shape = EffectShape::Flame, .Heat = 0.55f};
        plume.Tint = side;
        plume.Facing = Facing::Along;
        plume.Size = {0.36f, 1.5f};
        // Slightly less than half of the length of 1.5. A sprite centred here starts 0.07 inside
        // the nozzle and reaches 1.43 behind it.
        plume.Offset = {0, 0, -0.68f};
        auto& trail = drive.Add<TrailRenderer>();
        trail.StartColor = trail.EndColor = side.WithAlpha(0.4f);
    }
    return ship;
}

// The shield is a child of the ship and so moves and turns with it. The renderer is returned so
// that the caller can change the hit later.
inline MeshRenderer& AddShield(Object& ship, Color color, Vector3 hitPoint) {
    auto& shield =
        At({}, &ship, {2, 1.3f, 3.9f}).Add<MeshRenderer>(Mesh::Sphere(), Material::Shield({.Tint = color, .Flare = 1}));
    shield.Values.HitPoint = hitPoint;
    return shield;
}

inline void AddBeam(Vector3 from, Vector3 to) {
    // The object stays at the origin, unturned and unscaled, so the points mean the same in local
    // and in world space.
    auto& beam = At({}).Add<LineRenderer>();
    beam.Points = {from, to};
    beam.Paint.Heat = 0.9f;
    beam.StartWidth = beam.EndWidth = 0.26f;
    beam.StartColor = beam.EndColor = Cyan;
    for (const Vector3& end : {from, to}) {
        auto& flare = At(end).Add<SpriteRenderer>();
        flare.Paint = {.Shape = EffectShape::Flare, .Heat = 1};
        flare.Tint = Cyan;
        // Compares by value, so a beam whose ends coincide gets the large flare twice.
        flare.Size = Vector2(end == to ? 2 : 0.9f);
    }
}

inline void AddTracer(Vector3 position, Vector3 target) {
    Object& shot = At(position);
    // The direction runs from the shot to its target, so the position must be set before and the
    // two points must differ.
    shot.GetTransform().LookAt(target);
    auto& sprite = shot.Add<SpriteRenderer>();
    sprite.Paint = {.Shape = EffectShape::Spark, .Heat = 0.9f};
    sprite.Facing = Facing::Along;
    sprite.Tint = Amber;
    sprite.Size = {0.14f, 0.7f};
    sprite.MinPixels = 5;
}

inline Object& AddMissile(Vector3 position) {
    Object& missile = At(position);
    auto& trail = missile.Add<TrailRenderer>();
    trail.StartColor = trail.EndColor = Violet;
    auto& glow = missile.Add<SpriteRenderer>();
    glow.Paint.Heat = 1;
    glow.Tint = Violet;
    glow.Size = {0.55f, 0.55f};
    return missile;
}

inline void AddRocks(int count) {
    // The fixed seed gives the same field in every run of a build. A higher count keeps the
    // earlier rocks and appends more.
    Base::Random random(7);
    // Stays between 0.33 and 0.67, as the two waves add at most 0.17 to 0.5 or take as much away.
    const auto radius = [](Vector3 d) { return 0.5f + 0.1f * std::sin(d.x * 5 + d.z * 3) + 0.07f * std::sin(d.y * 7); };
    const MeshPtr rock = MeshBuilder().Use({.Paint = Color::Hex(0x756C66), .Gloss = 0}).Lump({}, 1, radius).Build();
    auto& field = At({0, -1, 24}).Add<MeshRenderer>(rock);
    for (int i = 0; i < count; ++i) {
        const Vector3 place = random.InsideUnitSphere() * Vector3(34, 3, 9);
        // One renderer holds all rocks as instances of one mesh, instead of an object for each.
        field.Instances.push_back({Compose(place, random.Rotation(), Vector3(random.Range(0.2f, 1.1f)))});
    }
}

/// A sky, a sun, a ringed planet and a camera that looks at the origin.
inline Camera& AddSpace(Vector3 eye) {
    At({}).Add<Sky>();
    At({}).Add<PostProcessVolume>();
    At({230, -10, 500}, nullptr, Vector3(420)).Add<MeshRenderer>(Mesh::Quad(), Material::Sun(Color::Hex(0xFFB060)));
    Object& light = At({8, 5, 3});
    light.GetTransform().LookAt({});
    light.Add<Light>();

    Object& planet = At({-150, -175, 250}, nullptr, Vector3(150));
    planet.GetTransform().SetEulerAngles({8, 0, -14});
    planet.Add<MeshRenderer>(Mesh::Globe(), Material::Planet({}));
    // A child of the planet, so 1.08 means 162 units against the planet's 150, and the tilt
    // applies to it and to the rings as well.
    At({}, &planet, Vector3(1.08f)).Add<MeshRenderer>(Mesh::Globe(), Material::Atmosphere(Color::Hex(0x4AA8FF)));
    At({}, &planet).Add<MeshRenderer>(MeshBuilder().Ring(0.66f, 1, 96).Build(), Material::Rings({}));

    Object& object = At(eye);
    // `eye` must not be the origin, since there would be no direction to look in.
    object.GetTransform().LookAt({});
    auto& camera = object.Add<Camera>();
    camera.FieldOfView = 45;
    return camera;
}

} // namespace SampleBattle
