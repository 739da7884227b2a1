#pragma once

#include "base/JsonFields.h"
#include "engine/math/ColorJson.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace Quorvex {

class ContentReader;

enum class TurretForm { Box, Tube, Ball };
ENUM_NAMES(TurretForm, Box, Tube, Ball)

/// `Accent` and `Glow` take the weapon's accent colour.
enum class TurretFinish { Plate, Dark, Accent, Glow };
ENUM_NAMES(TurretFinish, Plate, Dark, Accent, Glow)

/// One solid of a turret. A box has `Size` and `Taper`; a tube runs from `At` to `To` with a radius for each end.
struct TurretPart {
    TurretForm Form = TurretForm::Box;
    TurretFinish Finish = TurretFinish::Plate;
    Vector3 At;
    Vector3 Size;
    /// The width and length of a box's top, as shares of its bottom's.
    Vector2 Taper{1, 1};
    Vector3 To;
    Vector2 Radius;
    int Sides = 6;
    /// Repeated on the left.
    bool Mirror = false;

    JSON_FIELDS(Form, Finish, At, Size, Taper, To, Radius, Sides, Mirror)
};

/// An entry of `content/models/turrets.json`: a head that yaws on the deck, and on it a barrel that pitches about
/// `Pivot`. Lengths are in modelled units, of which about 14 cover a slot.
struct TurretModel {
    Vector3 Pivot;
    /// From the pivot to the end of the barrel.
    float Muzzle = 0;
    /// Degrees by which the barrel is raised until it first aims.
    float RestPitch = 0;
    std::vector<TurretPart> Head;
    std::vector<TurretPart> Barrel;

    JSON_FIELDS(Pivot, Muzzle, RestPitch, Head, Barrel)
};

/// A turret model in a weapon's colour. The meshes are made when it is read, and shared by all of its copies.
struct TurretLook {
    void Fields(Base::JsonFields& fields);

    Engine::Color Accent;
    std::shared_ptr<const TurretModel> Model;
    Engine::MeshPtr HeadMesh;
    Engine::MeshPtr BarrelMesh;
};

/// Adds each model to the run's assets.
void RegisterTurretModels(ContentReader& content);

} // namespace Quorvex
