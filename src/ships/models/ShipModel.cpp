/*
 * Runs a ship's model once it is built: it picks the points that shots aim at, switches the
 * outlines, colours everything that shows the side, and handles the trails. The side's colour is
 * stored in the hull renderer's `SideColor` value, from which `PaintSide`, `MarkColor` and new
 * outlines read it.
 */
#include "ships/models/ShipModel.h"

#include "core/framework/PersonalUtility.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/World.h"
#include "ships/Ship.h"
#include "ships/ShipLayers.h"
#include "ships/ShipTuning.h"
#include "ships/models/ShipDriveEffects.h"

namespace Quorvex {

void ShipModel::OnStart() {
    Mesh = OutlineRenderers.empty() ? nullptr : OutlineRenderers.front()->Mesh;
    ChooseHitPoints();
    // The default flame is only for a model that belongs to a ship and has been given no drive
    // effect by now; one set earlier is kept.
    if (GetObject().GetInParents<Ship>() != nullptr && !ShipDriveEffects->HasEffects()) {
        ShipDriveEffects->SetDefaultEffect();
    }
}

void ShipModel::ChooseHitPoints() {
    if (!Mesh || Mesh->Vertices().empty()) {
        return;
    }
    const std::vector<Engine::Vertex>& vertices = Mesh->Vertices();
    // Rounded up, so that the points spread over the whole vertex list. With 50 vertices the step
    // is 3: indices 0 to 48 give 17 points, and the last three are picked at random. A mesh with
    // fewer than 20 vertices uses each once before the random picks.
    const std::size_t step = (vertices.size() + HitPointsArray.size() - 1) / HitPointsArray.size();
    std::size_t index = 0;
    for (Vector3& point : HitPointsArray) {
        point = (index < vertices.size() ? vertices[index] : Engine::Random().Pick(vertices)).Position;
        index += step;
    }
}

Vector3 ShipModel::RandomHitPoint() const {
    // Takes the x scale for all three axes, so it counts on a uniform scale.
    return Engine::Random().Pick(HitPointsArray) * GetTransform().LocalScale().x;
}

void ShipModel::EnableAllOutlines(bool enable) {
    for (ShipModel* model : PersonalUtility::FindComponentsInScene<ShipModel>()) {
        model->EnableOutline(enable);
    }
}

void ShipModel::EnableOutline(bool enable) {
    for (const auto& renderer : OutlineRenderers) {
        renderer->GetObject().SetActive(enable);
    }
}

// Needs `_hull` and `OutlineMat` to be set, since it copies the hull's levels and side colour.
void ShipModel::ConfigureOutline(Engine::MeshPtr finestMesh) {
    Engine::Object& object = GetObject().AddChild(fmt::format("Outline{}", OutlineRenderers.size()));
    object.SetLayer(ShipLayers::Outline);
    auto& outline = object.Add<Engine::MeshRenderer>(std::move(finestMesh), OutlineMat);
    // A rim a pixel or two wide needs less of the shape than the hull it goes round: it is always a level coarser.
    outline.DetailLevels = _hull->DetailLevels;
    // Meshes A, B, C become B, C, C: the last level has nothing coarser to take. Written as `level
    // + 1 < size`, the test also holds for an empty list, where `size - 1` would wrap round.
    for (std::size_t level = 0; level + 1 < outline.DetailLevels.size(); ++level) {
        outline.DetailLevels[level].Mesh = outline.DetailLevels[level + 1].Mesh;
    }
    outline.Values.Tint = SideColor();
    OutlineRenderers.emplace_back(outline);
}

void ShipModel::SetSideColor(Engine::Color color) {
    constexpr float OutlineGlow = 5;
    for (const auto& renderer : OutlineRenderers) {
        renderer->Values.Tint = color * OutlineGlow;
    }
    // Must come before the calls below, which read the colour back through `SideColor`.
    _hull->Values.SideColor = color;
    PaintSide(GetObject());
    ShipDriveEffects->SetSideColor(color);
    if (_mark) {
        _mark->Tint = MarkColor();
    }
}

void ShipModel::MarkSide(SideMark mark) {
    _markShown = mark;
    if (_mark) {
        _mark->GetObject().SetActive(mark != SideMark::None);
    }
    if (mark == SideMark::None) {
        return;
    }
    // The sprite is made the first time a mark is wanted, then hidden and shown again. A ship that
    // never wears one has no sprite.
    if (!_mark) {
        const ShipTuning::Mark& tuning = ShipTuning::Get().SideMark;
        const Engine::Bounds hull = _hull->Mesh->GetBounds();
        const float size = tuning.Size * hull.Size().z;
        _mark = GetObject().AddChild("SideMark").Add<Engine::SpriteRenderer>();
        _mark->Size = Vector2(size);
        // The lift is counted in mark sizes above the hull's highest point: a mark of size 4 with
        // a lift of 0.5 sits 2 above it.
        _mark->Offset = {hull.Center().x, hull.Max.y + tuning.Lift * size, hull.Center().z};
        _mark->MinPixels = tuning.MinPixels;
        _mark->Tint = MarkColor();
    }
    _mark->Paint = {.Shape = mark == SideMark::Own ? Engine::EffectShape::Chevron : Engine::EffectShape::Reticle,
                    .Additive = false};
}

Engine::Color ShipModel::MarkColor() const {
    const Engine::Color side = SideColor();
    const float brightest = std::max({side.R, side.G, side.B});
    const float limit = ShipTuning::Get().SideMark.Brightest;
    // All channels shrink by one factor, which keeps the hue. With a limit of 0.8, (1.6, 0.4, 0)
    // becomes (0.8, 0.2, 0).
    return brightest > limit ? side.Scaled(limit / brightest).WithAlpha(side.A) : side;
}

// Copies the colour as it is now, so a mesh mounted later needs another call.
void ShipModel::PaintSide(const Engine::Object& object) const {
    for (Engine::MeshRenderer* renderer : object.GetAllInChildren<Engine::MeshRenderer>()) {
        renderer->Values.SideColor = SideColor();
    }
}

void ShipModel::EnableTrail(bool enable) {
    for (const auto& trail : ShipDriveEffects->Trails) {
        trail->SetEmitting(enable);
    }
}

void ShipModel::SetTrailColor(Engine::Color color) {
    // Works on the caller's colour, not on the trail's present one, so repeated calls do not fade
    // the trail further.
    color.A *= ShipTuning::Get().TrailOpacity;
    for (const auto& trail : ShipDriveEffects->Trails) {
        trail->StartColor = trail->EndColor = color;
    }
}

void ShipModel::ClearTrails() {
    for (const auto& trail : ShipDriveEffects->Trails) {
        trail->Clear();
    }
}

} // namespace Quorvex
