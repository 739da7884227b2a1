#include "ships/models/ShipModel.h"

#include "core/framework/PersonalUtility.h"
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
    if (GetObject().GetInParents<Ship>() != nullptr && !ShipDriveEffects->HasEffects()) {
        ShipDriveEffects->SetDefaultEffect();
    }
}

void ShipModel::ChooseHitPoints() {
    if (!Mesh || Mesh->Vertices().empty()) {
        return;
    }
    const std::vector<Engine::Vertex>& vertices = Mesh->Vertices();
    const std::size_t step = (vertices.size() + HitPointsArray.size() - 1) / HitPointsArray.size();
    std::size_t index = 0;
    for (Vector3& point : HitPointsArray) {
        point = (index < vertices.size() ? vertices[index] : Engine::Random().Pick(vertices)).Position;
        index += step;
    }
}

Vector3 ShipModel::RandomHitPoint() const {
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

void ShipModel::ConfigureOutline(Engine::MeshPtr finestMesh) {
    Engine::Object& object = GetObject().AddChild(fmt::format("Outline{}", OutlineRenderers.size()));
    object.SetLayer(ShipLayers::Outline);
    auto& outline = object.Add<Engine::MeshRenderer>(std::move(finestMesh), OutlineMat);
    outline.DetailLevels = _hull->DetailLevels;
    outline.Values.Tint = SideColor();
    OutlineRenderers.emplace_back(outline);
}

void ShipModel::SetSideColor(Engine::Color color) {
    constexpr float OutlineGlow = 5;
    for (const auto& renderer : OutlineRenderers) {
        renderer->Values.Tint = color * OutlineGlow;
    }
    _hull->Values.SideColor = color;
    PaintSide(GetObject());
}

void ShipModel::PaintSide(const Engine::Object& object) const {
    for (Engine::MeshRenderer* renderer : object.GetAllInChildren<Engine::MeshRenderer>()) {
        renderer->Values.SideColor = SideColor();
    }
}

void ShipModel::EnableTrail(bool enable) {
    for (const auto& trail : ShipDriveEffects->Trails) {
        trail->Emitting = enable;
    }
}

void ShipModel::SetTrailColor(Engine::Color color) {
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
