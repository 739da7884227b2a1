#pragma once

#include "base/JsonFields.h"
#include "data/records/DamageData.h"
#include "engine/effects/EffectShape.h"
#include "engine/math/ColorJson.h"
#include "engine/math/Math.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {

struct ProjectileSprite {
    /// A `Spark` lies along the flight; any other shape faces the camera.
    Engine::EffectShape Shape = Engine::EffectShape::Glow;
    Engine::Color Color;
    Vector2 Size;
    float MinPixels = 0;

    JSON_FIELDS(Shape, Color, Size, MinPixels)
};

struct ProjectileTrail {
    Engine::Color Color;
    Engine::Color EndColor;
    float Width = 0;
    float Seconds = 0;
    float MinPixels = 0;

    JSON_FIELDS(Color, EndColor, Width, Seconds, MinPixels)
};

/// What a disruptor bolt or a corrosive warhead leaves on a ship. Times are in seconds.
struct StatusRecipe {
    std::string ID;
    float Duration = 0;
    /// How long the ship carries the entry.
    float Cooldown = 0;
    /// The particles that play over the hull meanwhile.
    ParticleEffect Effect;
    /// Corrosion deals `Damage` every `Interval`.
    float Interval = 0;
    std::vector<DamageData> Damage;

    JSON_FIELDS(ID, Duration, Cooldown, Effect, Interval, Damage)
};

/// An entry of `content/templates/projectiles.json`. The weapon that fires it gives it its speed and damage.
struct ProjectileRecipe {
    std::string Class;
    float Lifetime = 0;
    /// Where it ends, and where it is fired.
    ParticleEffect Impact;
    ParticleEffect Flash;
    /// For a projectile whose launcher makes none.
    std::string Sound;
    float VFXVisibleRange = 0;
    std::vector<ProjectileSprite> Sprites;
    std::optional<ProjectileTrail> Trail;

    // Missiles.
    float Health = 0;
    /// The length of its model; 0 for none.
    float Length = 0;
    /// How far it swings out, as a share of the distance to its target.
    float Arc = 0;
    float TimeToBurst = 0;
    int BurstCount = 0;
    std::string SubMissile;

    StatusRecipe Status;
    /// Of a flak burst.
    float Radius = 0;

    // A mass driver's slug.
    ParticleEffect BreakEffect;
    int Pieces = 0;
    float Force = 0;

    JSON_FIELDS(Class, Lifetime, Impact, Flash, Sound, VFXVisibleRange, Sprites, Trail, Health, Length, Arc,
                TimeToBurst, BurstCount, SubMissile, Status, Radius, BreakEffect, Pieces, Force)
};

} // namespace Quorvex
