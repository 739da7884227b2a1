#pragma once

#include "base/EnumNames.h"

namespace Engine {

/// The built-in white pictures of effects. They share one texture, so any number of them takes one draw.
enum class EffectShape {
    Glow,    ///< a bright point in a wide halo: flashes, nozzles, plasma
    Soft,    ///< an even blur
    Disc,    ///< a dot with a crisp edge
    Flare,   ///< a four-pointed star
    Ring,    ///< a shock wave
    Smoke,   ///< a wispy cloud: smoke, nebulas
    Fire,    ///< a billowing ball
    Shard,   ///< a splinter of debris
    Spark,   ///< a streak with its head forward: tracers, sparks
    Flame,   ///< a plume that starts at its forward end and tapers backwards
    Beam,    ///< for lines: a hot core in a halo
    Ribbon,  ///< for lines and trails: soft towards both sides
    Solid,   ///< fills its quad
    Vortex,  ///< a spiral: gates
    Chevron, ///< an arrowhead pointing up, in a dark rim: a friendly mark
    Reticle, ///< a ring crossed by four ticks, in a dark rim: a hostile mark
};
ENUM_NAMES(EffectShape, Glow, Soft, Disc, Flare, Ring, Smoke, Fire, Shard, Spark, Flame, Beam, Ribbon, Solid, Vortex,
           Chevron, Reticle)

/// How a flat picture is turned.
enum class Facing {
    Camera,  ///< always square to the view
    Along,   ///< its length lies along a particle's flight or a sprite's forward axis; it rolls to face the camera
    Forward, ///< in its object's xy plane
    Up,      ///< in its object's xz plane
};
ENUM_NAMES(Facing, Camera, Along, Forward, Up)

} // namespace Engine
