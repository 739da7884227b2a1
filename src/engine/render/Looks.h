#pragma once

#include "base/JsonFields.h"
#include "engine/math/ColorJson.h"

// The plain records from which materials and skies are made; content files can fill them.

namespace Engine {

struct LitLook {
    Color Tint{1, 1, 1, 1};
    /// How dark the seams between panels are, from 0 to 1.
    float Seams = 0.36f;
    /// The burning edge while it dissolves, and how many patches there are to a unit of the mesh.
    Color DissolveColor{1, 0.6f, 0.2f, 1};
    float DissolveGrain = 7;

    JSON_FIELDS(Tint, Seams, DissolveColor, DissolveGrain)
};

struct ShieldLook {
    Color Tint{0.22f, 0.84f, 1, 1};
    /// The brightness at the rim and all over.
    float Rim = 0.7f;
    float Fill = 0.03f;
    /// How strongly the honeycomb shows, and the waves that run over the shell; from 0 to 1.
    float Pattern = 0.3f;
    float Shimmer = 0.2f;
    /// The brightness around `MaterialValues::HitPoint`. A hit mark is a shell with this alone.
    float Flare = 0;
    /// In radii of the shell.
    float FlareRadius = 0.9f;

    JSON_FIELDS(Tint, Rim, Fill, Pattern, Shimmer, Flare, FlareRadius)
};

struct PlanetLook {
    int Seed = 1;
    /// Sea, lowland and highland; or the three colours of a gas giant's bands.
    Color Low{0.05f, 0.22f, 0.42f, 1};
    Color Middle{0.16f, 0.38f, 0.3f, 1};
    Color High{0.55f, 0.5f, 0.38f, 1};
    /// Towns on the night side; black for none.
    Color NightLights{1, 0.7f, 0.3f, 1};
    // From 0 to 1.
    float SeaLevel = 0.55f;
    float Clouds = 0.65f;
    float IceCaps = 0.4f;
    /// 1 makes a gas giant.
    float Banding = 0;
    /// Larger gives more and smaller continents.
    float Scale = 2.6f;

    JSON_FIELDS(Seed, Low, Middle, High, NightLights, SeaLevel, Clouds, IceCaps, Banding, Scale)
};

struct RingsLook {
    int Seed = 1;
    Color First{0.8f, 0.72f, 0.6f, 0.8f};
    Color Second{0.45f, 0.42f, 0.45f, 0.6f};
    /// In the units of the ring's mesh; the planet's shadow is this wide.
    float PlanetRadius = 0.5f;

    JSON_FIELDS(Seed, First, Second, PlanetRadius)
};

/// A nebula with stars. Ground, gas and highlight add up, and are cut off at half of full brightness.
struct SkyLook {
    int Seed = 1;
    Color Ground{0.02f, 0.03f, 0.07f, 1};
    Color FirstGas{0.06f, 0.14f, 0.33f, 1};
    Color SecondGas{0.21f, 0.07f, 0.28f, 1};
    /// Added where the gas is thickest.
    Color Highlight{0.16f, 0.2f, 0.24f, 1};
    /// How much of the sky the gas covers, and how dark the lanes of dust are; from 0 to 1.
    float Density = 0.5f;
    float Dust = 0.55f;
    /// Larger gives more and smaller clouds.
    float Scale = 2;
    int Stars = 5000;

    bool operator==(const SkyLook&) const = default;
    JSON_FIELDS(Seed, Ground, FirstGas, SecondGas, Highlight, Density, Dust, Scale, Stars)
};

} // namespace Engine
