/*
 * Turns turret descriptions from JSON into meshes in a weapon's colour. RegisterTurretModels has
 * to run before any look is read, because TurretLook::Fields finds its model by the name
 * registered there. Fields then builds one mesh for the head and one for the barrel, part by part,
 * each part with its own finish.
 */
#include "ships/weapons/TurretModel.h"

#include "data/records/ContentReader.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshBuilder.h"

namespace Quorvex {
namespace {

using Engine::Color;

Engine::Finish FinishOf(TurretFinish finish, Color accent) {
    switch (finish) {
    case TurretFinish::Plate:
        return {.Paint = Color::Hex(0x7C89A2), .Gloss = 0.45f, .Seams = true};
    case TurretFinish::Dark:
        return {.Paint = Color::Hex(0x394256), .Gloss = 0.5f};
    case TurretFinish::Accent:
        return {.Paint = accent, .Emission = 0.25f};
    case TurretFinish::Glow:
        return {.Paint = accent, .Emission = 0.7f};
    }
    // Reached only by a value outside the enumeration.
    return {};
}

/// Clockwise as seen from below.
std::array<Vector3, 4> Rectangle(Vector3 centre, Vector2 half) {
    return {centre + Vector3(half.x, 0, -half.y), centre + Vector3(half.x, 0, half.y),
            centre + Vector3(-half.x, 0, half.y), centre + Vector3(-half.x, 0, -half.y)};
}

// `At` is the centre of the box. A Size of (4, 2, 6) with a Taper of (0.5, 1) gives a bottom of 4
// by 6 one unit below it, and a top of 2 by 6 one unit above.
void AddTaperedBox(Engine::MeshBuilder& builder, const TurretPart& part) {
    const Vector3 rise(0, part.Size.y / 2, 0);
    const Vector2 half = Vector2(part.Size.x, part.Size.z) / 2.0f;
    const auto bottom = Rectangle(part.At - rise, half);
    const auto top = Rectangle(part.At + rise, half * part.Taper);
    // Rectangle's corner order faces down, so the top's corners are listed backwards to face up.
    builder.Polygon(bottom).Loft(bottom, top).Quad(top[3], top[2], top[1], top[0]);
}

void AddPart(Engine::MeshBuilder& builder, const TurretPart& part) {
    switch (part.Form) {
    case TurretForm::Box:
        AddTaperedBox(builder, part);
        break;
    case TurretForm::Tube:
        builder.Cylinder(part.At, part.To, part.Radius.x, part.Radius.y, part.Sides);
        break;
    case TurretForm::Ball:
        builder.Lump(part.At, 0, [&](Vector3) { return part.Radius.x; });
        break;
    }
}

Engine::MeshPtr BuildMesh(const std::vector<TurretPart>& parts, Color accent) {
    Engine::MeshBuilder builder;
    for (const TurretPart& part : parts) {
        // The builder keeps its finish and placement between calls, so the placement is reset
        // here; otherwise a part after a mirrored one would be mirrored too.
        AddPart(builder.Use(FinishOf(part.Finish, accent)).Place(Vector3()), part);
        if (part.Mirror) {
            // Flips x: what stands at x = 2 appears again at x = -2, in the same finish.
            AddPart(builder.Place({}, {}, {-1, 1, 1}), part);
        }
    }
    return builder.Build();
}

} // namespace

void TurretLook::Fields(Base::JsonFields& fields) {
    Engine::AssetReference<TurretModel> model;
    fields("Model", model);
    JSON_MEMBERS(fields, Accent);
    if (!fields.IsReading()) {
        return;
    }
    Model = Engine::Assets::Get().LoadNow(model);
    if (!Model) {
        Base::RefuseJson(fmt::format("there is no turret model named {}", model.Id));
    }
    // The accent is baked into the meshes, so it must have been read by now, and changing it later
    // does not recolour them.
    HeadMesh = BuildMesh(Model->Head, Accent);
    BarrelMesh = BuildMesh(Model->Barrel, Accent);
}

void RegisterTurretModels(ContentReader& content) {
    std::map<std::string, TurretModel> models;
    content.Read("models/turrets.json", models);
    for (auto& [name, model] : models) {
        // Has to come before the move below, which takes the parts out of the model.
        content.Require(!model.Head.empty() && !model.Barrel.empty(), name, "needs a head and a barrel");
        Engine::Assets::Get().Add(name, std::move(model));
    }
}

} // namespace Quorvex
