#pragma once

#include "base/JsonFields.h"
#include "engine/effects/EffectShape.h"
#include "engine/math/ColorJson.h"
#include "engine/math/Math.h"

namespace Engine {

/// Where particles start and which way they fly.
enum class Emitter {
    Sphere, ///< within `Radius`, outwards
    Shell,  ///< at `Radius`, outwards; with a negative speed they fall inwards
    Cone,   ///< within `Radius` of the z axis, forwards and up to `Spread` degrees off
    Circle, ///< at `Radius` in the xy plane, outwards
    Box,    ///< within `ParticleSystem::BoxSize`, forwards and up to `Spread` degrees off
};
ENUM_NAMES(Emitter, Sphere, Shell, Cone, Circle, Box)

/// One kind of particle. A pair is the range from which each particle draws its value. Lengths and speeds are in the
/// object's units, so scaling the object scales the effect.
struct ParticleLayer {
    EffectShape Shape = EffectShape::Glow;
    Engine::Facing Facing = Facing::Camera;
    bool Additive = true;
    /// How white the middle of a young particle burns, from 0 to about 1.
    float Heat = 0;

    /// Particles at the start of each round, and for each second of it; both wait for `Delay` seconds.
    int Burst = 0;
    float Rate = 0;
    float Delay = 0;
    Engine::Emitter Emitter = Emitter::Sphere;
    Vector3 Offset;
    float Radius = 0;
    float Spread = 20;
    /// Particles stay behind when the object moves on; otherwise they move with it.
    bool WorldSpace = false;

    Vector2 Lifetime{1, 1};
    Vector2 Speed{0, 0};
    /// Speed falls by the factor e in 1 / `Drag` seconds.
    float Drag = 0;
    Vector2 Size{1, 1};
    /// The size at the end, as a multiple; most of the change comes early.
    float Growth = 1;
    /// Length as a multiple of the size, with `Facing::Along`.
    float Stretch = 4;
    /// Turns at up to this many degrees a second, from a random angle. With 0 the picture is upright.
    float Spin = 0;

    /// Passed through evenly over a particle's life.
    std::vector<Color> Colors{Color::White()};
    /// The shares of its life over which a particle fades in and out.
    float FadeIn = 0;
    float FadeOut = 0.7f;

    JSON_FIELDS(Shape, Facing, Additive, Heat, Burst, Rate, Delay, Emitter, Offset, Radius, Spread, WorldSpace,
                Lifetime, Speed, Drag, Size, Growth, Stretch, Spin, Colors, FadeIn, FadeOut)
};

/// A whole particle effect, such as an explosion's flash, fire, sparks and debris. Later layers cover earlier ones.
struct ParticleRecipe {
    /// The seconds of one round.
    float Duration = 1;
    bool Looping = false;
    std::vector<ParticleLayer> Layers;

    JSON_FIELDS(Duration, Looping, Layers)
};

} // namespace Engine
