#pragma once

#include "ships/effects/DrivePlume.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {

/// What all ships share, from content/templates/ship.json.
struct ShipTuning {
    struct Sound {
        std::string Clip;
        float Volume = 1;

        JSON_FIELDS(Clip, Volume)
    };

    struct Explosion {
        ParticleEffect Effect;
        ShipTuning::Sound Sound;

        JSON_FIELDS(Effect, Sound)
    };

    struct Wreckage {
        /// The impulses on each piece: outwards for each unit of the hull's length, and spinning.
        float Force = 0;
        float AngularForce = 0;
        /// How long the pieces last, and the share of that over which they burn away.
        float Seconds = 0;
        float DissolveShare = 0;
        Engine::Color Scorch;
        /// Both are made for a hull, or a piece, one unit long.
        ParticleEffect Blast;
        ParticleEffect Embers;

        JSON_FIELDS(Force, AngularForce, Seconds, DissolveShare, Scorch, Blast, Embers)
    };

    /// The side's mark above a hull.
    struct Mark {
        /// Its width for each unit of the hull's length, and its height above the deck in widths.
        float Size = 0.2f;
        float Lift = 0.6f;
        /// In pixels of a picture 720 high.
        float MinPixels = 16;
        /// The most of any primary that its fill shows. Below the bloom's threshold, the mark does not glow away its
        /// own dark rim, and stays sharp inside a shield of its colour.
        float Brightest = 0.76f;

        JSON_FIELDS(Size, Lift, MinPixels, Brightest)
    };

    static const ShipTuning& Get();

    float DamageNerfPercentage = 0;
    Sound Destruction;
    /// The engine's look without a thruster.
    DrivePlume DefaultPlume;
    float TrailSeconds = 1;
    float TrailOpacity = 1;
    /// In pixels of a picture 720 high.
    float OutlineWidth = 1;
    ShipTuning::Mark SideMark;
    /// By asset id.
    std::map<std::string, Explosion> Explosions;
    Wreckage Wreck;

    JSON_FIELDS(DamageNerfPercentage, Destruction, DefaultPlume, TrailSeconds, TrailOpacity, OutlineWidth, SideMark,
                Explosions, Wreck)
};

} // namespace Quorvex
