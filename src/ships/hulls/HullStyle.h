#pragma once

#include "base/JsonFields.h"
#include "engine/math/ColorJson.h"
#include "engine/math/Math.h"

#include <map>
#include <string>
#include <vector>

namespace Quorvex {

/// What a face is made of. `Hull` and `Accent` take their colours from each hull's recipe.
enum class HullPaint { Hull, Accent, Belly, Dark, Frame, Side, Glow, Window, Glass, Ember };
ENUM_NAMES(HullPaint, Hull, Accent, Belly, Dark, Frame, Side, Glow, Window, Glass, Ember)

/// What is put on each panel of a face. Only a `Stripe` is kept in the coarse mesh.
enum class HullDetail { None, Plate, Rib, Greebles, Windows, Pane, Slats, Stripe, Lanes };
ENUM_NAMES(HullDetail, None, Plate, Rib, Greebles, Windows, Pane, Slats, Stripe, Lanes)

/// The look of one face of a loft.
struct HullCoat {
    HullPaint Paint = HullPaint::Hull;
    HullDetail Detail = HullDetail::None;
    HullPaint DetailPaint = HullPaint::Hull;

    JSON_FIELDS(Paint, Detail, DetailPaint)
};

/// The look of the stretch between two cross-sections, from the top downwards.
struct HullSkin {
    HullCoat Top;
    HullCoat Shoulder;
    HullCoat Flank;
    HullCoat Under{.Paint = HullPaint::Belly};

    JSON_FIELDS(Top, Shoulder, Flank, Under)
};

/// As in `Engine::Finish`. Panels differ in brightness by up to `Mottle`.
struct HullFinish {
    Engine::Color Color;
    float Side = 0;
    float Emission = 0;
    float Gloss = 0.3f;
    float Mottle = 0;
    bool Seams = false;

    JSON_FIELDS(Color, Side, Emission, Gloss, Mottle, Seams)
};

/// The paints, cross-sections and skins that all hulls are made from, so that they look like one fleet.
struct HullStyle {
    std::map<HullPaint, HullFinish> Paints;
    /// The right half of a cross-section from the top down, with x from 0 to 1 and y from 1 to -1.
    std::map<std::string, std::vector<Engine::Vector2>> Profiles;
    std::map<std::string, HullSkin> Skins;

    JSON_FIELDS(Paints, Profiles, Skins)
};

} // namespace Quorvex
