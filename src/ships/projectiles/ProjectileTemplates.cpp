/*
 * Turns the entries of projectiles.json into templates that build projectiles on demand. Each
 * entry is read as a ProjectileRecipe, matched by its Class to a C++ type, checked, and registered
 * under its name, by which a weapon's magazine finds it. The template holds a function that adds
 * the type, its sprites, trail, muzzle flash and sound to an object. Missiles get their looks on a
 * child body, other projectiles on the object itself.
 */
#include "ships/projectiles/ProjectileTemplates.h"

#include "core/audio/AudioEffect.h"
#include "data/records/ContentReader.h"
#include "engine/assets/Assets.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/StepSmoothing.h"
#include "ships/ShipLayers.h"
#include "ships/projectiles/BurstMissile.h"
#include "ships/projectiles/CorosiveMissile.h"
#include "ships/projectiles/DisruptorBullet.h"
#include "ships/projectiles/FlackBullet.h"
#include "ships/projectiles/MassBullet.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {
namespace {

using Engine::Color;
using Engine::Object;
using Recipes = std::map<std::string, ProjectileRecipe>;

constexpr float SpriteHeat = 0.9f;
constexpr float TrailHeat = 0.2f;
// A trail that starts 0.5 wide ends 0.3 wide.
constexpr float TrailTaper = 0.6f;
// The same for every missile, whatever the Length of its model.
constexpr float MissileRadius = 0.1f;
/// Below this share of the picture's height only a missile's flame is drawn.
constexpr float SmallestShare = 0.01f;

/// One missile, in lengths, with its nozzle at the origin.
Engine::MeshPtr BuildMissileMesh(float length, Color warhead) {
    Engine::MeshBuilder mesh;
    // Scales what follows, so the numbers below are shares of the length: with a length of 2 the
    // warhead runs from 1.5 to 2.
    mesh.Place({}, {}, Vector3(length));
    mesh.Use({.Paint = Color::Hex(0xC4CCDC)}).Cylinder({}, {0, 0, 0.75f}, 0.08f, 0.09f, 5);
    mesh.Use({.Paint = warhead, .Emission = 0.5f}).Cylinder({0, 0, 0.75f}, {0, 0, 1}, 0.09f, 0, 5);
    mesh.Use({.Paint = Color::Hex(0x566078)}).Cylinder({}, {0, 0, 0.35f}, 0.22f, 0, 3);
    return mesh.Build();
}

/// A missile's trail hangs on a child of its own, which it leaves behind when it explodes. Other projectiles carry
/// theirs on themselves, which spares a transform to move in every frame.
enum class TrailPlace { Child, Self };

void AddLooks(Object& object, const ProjectileRecipe& recipe, TrailPlace trailPlace) {
    // Each entry adds a renderer of its own, so one projectile can layer several.
    for (const ProjectileSprite& look : recipe.Sprites) {
        auto& sprite = object.Add<Engine::SpriteRenderer>();
        sprite.Paint = {.Shape = look.Shape, .Heat = SpriteHeat};
        sprite.Facing = look.Shape == Engine::EffectShape::Spark ? Engine::Facing::Along : Engine::Facing::Camera;
        sprite.Tint = look.Color;
        sprite.Size = look.Size;
        sprite.MinPixels = look.MinPixels;
    }
    if (recipe.Trail) {
        Object& holder = trailPlace == TrailPlace::Child ? object.AddChild("Trail") : object;
        auto& trail = holder.Add<Engine::TrailRenderer>();
        trail.Paint.Heat = TrailHeat;
        trail.Lifetime = recipe.Trail->Seconds;
        trail.StartWidth = recipe.Trail->Width;
        trail.EndWidth = recipe.Trail->Width * TrailTaper;
        trail.StartColor = recipe.Trail->Color;
        trail.EndColor = recipe.Trail->EndColor;
        trail.MinPixels = recipe.Trail->MinPixels;
    }
    // Firing activates the projectile, which sets these off at the muzzle.
    if (recipe.Flash) {
        object.Add<Engine::ParticleSystem>(recipe.Flash.Recipe);
    }
    if (!recipe.Sound.empty()) {
        object.Add<AudioEffect>(recipe.Sound).PlayOnStart = true;
    }
}

// The missile object itself keeps to the straight line, while OnFlown moves this child off it. The
// collider sits here too, so that the missile can be hit where it is seen.
Object& AddMissileBody(Object& missile, const ProjectileRecipe& recipe, const Engine::MeshPtr& mesh) {
    Object& body = missile.AddChild("Body");
    // The layer that FlackBullet searches, so this is how a flak burst finds the missile.
    body.SetLayer(ShipLayers::Ship);
    // Its arc is taken in steps, as its flight is.
    body.Add<Engine::StepSmoothing>();
    body.Add<Engine::SphereCollider>(MissileRadius).IsTrigger = true;
    if (mesh) {
        body.Add<Engine::MeshRenderer>(mesh).DetailLevels = {{SmallestShare, nullptr}};
    }
    AddLooks(body, recipe, TrailPlace::Child);
    return body;
}

template <class T>
ProjectileTemplate TemplateOf(const std::string& name, const ProjectileRecipe& read) {
    // The caller's recipes go when registration ends, while the template builds projectiles long
    // after, so it owns a copy. Recipe and mesh are shared by all that it builds.
    const auto recipe = std::make_shared<const ProjectileRecipe>(read);
    const Engine::MeshPtr mesh = read.Length > 0 ? BuildMissileMesh(read.Length, read.Sprites.front().Color) : nullptr;
    return {name, [recipe, mesh]([[maybe_unused]] Object& object) -> Bullet& {
                T& projectile = object.Add<T>(*recipe);
                object.Add<Engine::StepSmoothing>();
                // Decided at compile time, as SetBody exists only on the missile types.
                if constexpr (std::derived_from<T, Missile>) {
                    projectile.SetBody(AddMissileBody(object, *recipe, mesh));
                } else {
                    AddLooks(object, *recipe, TrailPlace::Self);
                }
                return projectile;
            }};
}

/// False when the entry cannot be used.
bool Check(ContentReader& content, const std::string& name, const ProjectileRecipe& recipe, const Recipes& all) {
    if (recipe.Class == "BurstMissile") {
        // Comparing classes also rules out the entry itself as its SubMissile. The end test comes
        // first, because sub points at no entry when the name is unknown.
        const auto sub = all.find(recipe.SubMissile);
        content.Require(sub != all.end() && sub->second.Class != recipe.Class, name,
                        "needs a SubMissile that does not burst itself");
        content.Require(recipe.BurstCount > 0, name, "BurstCount must be above 0");
    }
    if (recipe.Class == "CorosiveMissile") {
        content.Require(recipe.Status.Interval > 0, name, "the Interval of its Status must be above 0");
    }
    // TemplateOf takes a missile's warhead colour from the first sprite, so an entry without
    // sprites must not get that far.
    return content.Require(!recipe.Sprites.empty(), name, "has no sprite to be seen by");
}

} // namespace

void RegisterProjectileTemplates(ContentReader& content) {
    // The keys are the Class values that an entry may name. A new projectile type needs a line
    // here before content can use it.
    const std::map<std::string, ProjectileTemplate (*)(const std::string&, const ProjectileRecipe&)> classes{
        {"Bullet", TemplateOf<Bullet>},
        {"BurstMissile", TemplateOf<BurstMissile>},
        {"CorosiveMissile", TemplateOf<CorosiveMissile>},
        {"DisruptorBullet", TemplateOf<DisruptorBullet>},
        {"FlackBullet", TemplateOf<FlackBullet>},
        {"InterceptorMissile", TemplateOf<InterceptorMissile>},
        {"MassBullet", TemplateOf<MassBullet>},
        {"Missile", TemplateOf<Missile>},
        {"PointDefenceShredderMissile", TemplateOf<PointDefenceShredderMissile>},
    };
    Recipes recipes;
    content.Read("templates/projectiles.json", recipes);
    for (const auto& [name, recipe] : recipes) {
        const auto maker = classes.find(recipe.Class);
        // The order matters: maker may be used only once it is known to exist, and TemplateOf only
        // on an entry that has passed Check.
        if (content.Require(maker != classes.end(), name, "there is no class named {}", recipe.Class) &&
            Check(content, name, recipe, recipes)) {
            Engine::Assets::Get().Add(name, maker->second(name, recipe));
        }
    }
}

} // namespace Quorvex
