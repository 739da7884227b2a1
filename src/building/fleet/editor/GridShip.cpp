/*
 * Shows a ship on the board as a hologram over its cells and lets the player pick it up. SetData
 * has to come before the grid places the ship, since it supplies the width and height that
 * snapping uses. A press frees the ship's cells and then passes its card to ShipFleetMenu to start
 * the drag.
 */
#include "building/fleet/editor/GridShip.h"

#include "building/fleet/editor/BoardLook.h"
#include "building/fleet/editor/FleetGrid.h"
#include "building/fleet/editor/ShipFleetMenu.h"
#include "building/fleet/editor/UIShipCard.h"
#include "core/loading/AssetReferenceExtention.h"
#include "core/ui/Theme.h"
#include "data/records/ShipData.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Shape.h"
#include "ships/models/ShipDriveEffects.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

constexpr float ColliderThickness = 10.0f;
constexpr Engine::Color InvalidBuildColor{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

void GridShip::OnStart() {
    _cam = Engine::Camera::Main();
}

void GridShip::SetData(std::shared_ptr<Quorvex::ShipData> shipData) {
    // Stored before the model is requested, because ShowModel reads it whenever the callback runs.
    ShipData = std::move(shipData);
    Width = ShipData->Width;
    Height = ShipData->Height;
    AssetReferenceExtention::GetAsset<Engine::Template<ShipModel>>(
        ShipData->Model, [this](const auto& model) { ShowModel(model->Instantiate(&GetObject())); }, this);

    const Vector2 cells(Width, Height);
    _collider->SetSize({cells.x * CellSide, ColliderThickness, cells.y * CellSide});
    // The plate is stretched over its canvas, so the canvas is what has to be resized.
    _plate->GetRect().ParentRect()->SetSize(cells * BoardLook::Cell);
    _plate->Tint = ShipData->IsShipValid() ? Theme::OwnSide : Theme::Danger;
}

void GridShip::ShowModel(ShipModel& model) const {
    model.GetTransform().SetLocalPosition({});
    for (const auto& drive : model.ShipDriveEffects->DriveEffectTransforms) {
        drive->GetObject().SetActive(false);
    }
    model.ShipDriveEffects->FTLDrivePoint->GetObject().SetActive(false);

    const bool valid = ShipData->IsShipValid();
    for (Engine::MeshRenderer* renderer : model.GetObject().GetAllInChildren<Engine::MeshRenderer>()) {
        renderer->Material = HollowMaterial;
        if (!valid) {
            renderer->Values.Tint = InvalidBuildColor;
        }
    }
    model.GetTransform().SetLocalScale(ShipData->ModelScale);
    model.EnableTrail(false);
    model.EnableOutline(false);
}

bool GridShip::IsPressed() const {
    // The ray is tested against this ship's own objects, so each ship answers for itself, and only
    // when the pointer reports a press.
    return Engine::Input::PointerPressed() &&
           Engine::Physics::RaycastTree(GetObject(), _cam->ScreenPointToRay(Engine::Input::PointerPosition()));
}

void GridShip::OnFrame() {
    // A press on the line between two ships takes only the first.
    if (DisableInput || !IsPressed() || Engine::EventSystem::IsPointerOverUi() ||
        ShipFleetMenu::Instance->IsDraging()) {
        return;
    }
    PositionSet = false;
    // Has to run while the ship still stands on its cells, because ClearFields finds them from its
    // position; the drag starts only after that.
    FleetGrid::Instance->ClearFields(*this);
    ShipFleetMenu::Instance->StartedDraging(*ShipFleetMenuUI);
}

} // namespace Quorvex
