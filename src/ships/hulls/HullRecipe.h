#pragma once

#include "ships/hulls/HullStyle.h"

#include <array>
#include <optional>

namespace Quorvex {

/// One cross-section of a part. Its skin covers the stretch up to the next one.
struct HullSection {
    /// Of a body: z, x, top, bottom, half the width. Of a wing: x, y, leading z, trailing z, thickness.
    std::array<float, 5> At{};
    std::string Skin = "Plain";

    JSON_FIELDS(At, Skin)
};

/// A solid lofted through its sections. One that lies off the centre line gets a mirror image.
struct HullPart {
    /// For whoever reads the recipe.
    std::string Name;
    std::string Profile = "Deck";
    /// Left out of the coarse mesh and the outline.
    bool Small = false;
    /// A panel set into the first end: an intake, a muzzle, a hangar's mouth.
    std::optional<HullPaint> Mouth;
    std::vector<HullSection> Sections;

    JSON_FIELDS(Name, Profile, Small, Mouth, Sections)
};

/// An engine's bell, which opens backwards. One off the centre line gets a mirror image.
struct HullNozzle {
    /// The middle of its opening.
    Engine::Vector3 Position{0};
    float Radius = 0;

    JSON_FIELDS(Position, Radius)
};

/// A hull's shape, as a file of content/models/hulls gives it. Lengths are in grid cells, with +z forward.
struct HullRecipe {
    Engine::Color Hull;
    Engine::Color Accent;
    /// About how long a panel of the plating is.
    float PanelSize = 0.3f;
    int WreckPieces = 3;
    /// Lofted from bow to stern.
    std::vector<HullPart> Bodies;
    /// Lofted from root to tip, sideways or upwards: wings, fins, struts and masts.
    std::vector<HullPart> Wings;
    /// The first leaves a trail.
    std::vector<HullNozzle> Nozzles;

    JSON_FIELDS(Hull, Accent, PanelSize, WreckPieces, Bodies, Wings, Nozzles)
};

} // namespace Quorvex
