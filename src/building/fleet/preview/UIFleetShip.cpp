/*
 * Turns a ship into a display piece. Assigning its data leads, when the model spawns, to a handler
 * that switches off drives, trail and colliders, hangs a name over the hull and starts the
 * bobbing. The name lives on a separate canvas found by its tag, and the ship's anchor holds the
 * link to it.
 */
#include "building/fleet/preview/UIFleetShip.h"

#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/NameTagLayout.h"
#include "building/fleet/preview/TextFieldAncor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "ships/models/ShipDriveEffects.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

constexpr float LabelClearance = 1.0f;
constexpr float BobHeight = 0.1f;

} // namespace

void UIFleetShip::AssignShipData(std::shared_ptr<Quorvex::ShipData> shipData,
                                 std::shared_ptr<PlayerDataPublic> playerPublicData, Callback OnInitializationFinish) {
    // With its assets loaded the model spawns within the assignment.
    OnShipModelSpawn.Remove(this);
    OnShipModelSpawn.Add(this, &UIFleetShip::OnModelSpawned);
    Ship::AssignShipData(std::move(shipData), std::move(playerPublicData), std::move(OnInitializationFinish));
}

void UIFleetShip::OnModelSpawned() {
    if (!ShipModel) {
        return;
    }
    for (const auto& mount : ShipModel->ShipDriveEffects->DriveEffectTransforms) {
        mount->GetObject().SetActive(false);
    }
    ShipModel->ShipDriveEffects->FTLDrivePoint->GetObject().SetActive(false);

    // Half the hull's height plus the clearance: bounds 4 high put the anchor at 3.
    _Ancor->GetTransform().SetLocalPosition({0.0f, ShipData->ModelBounds.y * 0.5f + LabelClearance, 0.0f});
    AddNameLabel();

    ShipModel->EnableOutline(false);
    ShipModel->EnableTrail(false);
    for (Engine::Collider* collider : ShipModel->GetObject().GetAllInChildren<Engine::Collider>()) {
        collider->SetEnabled(false);
    }
    SetOutlineColor(_side);
    GetObject().SetLayerOfTree(GetObject().GetLayer());

    // An earlier bobbing routine would otherwise go on writing the same height beside the new one.
    StopAllRoutines();
    StartRoutine(Coroutine_Float());
}

void UIFleetShip::AddNameLabel() {
    // Without such a canvas the ship simply has no name, and the anchor has nothing to move.
    if (Engine::Object* canvas = Engine::Scenes::Get().FindWithTag(FleetPickUI::LabelCanvasTag)) {
        // Escaped, so that markup typed into a name is shown as text and does not style the label.
        Engine::Text& name = _ShipNameTextPrefab.Instantiate(canvas).SetText(Engine::Text::Escape(ShipData->Name));
        Engine::Object& tag = *name.GetObject().Parent();
        Engine::Object& label = *tag.Parent();
        _Ancor->Obj = label.GetTransform();
        if (auto* layout = canvas->Get<NameTagLayout>()) {
            layout->Add(*this, Engine::RectOf(tag), Engine::RectOf(label.Child(0)));
        }
    }
}

Engine::Routine UIFleetShip::Coroutine_Float() {
    // A random start keeps the ships of a fleet from bobbing in step.
    float lerp = Engine::CosmeticRandom().Value();
    for (;;) {
        if (lerp >= 1.0f) {
            lerp = 0.0f;
        }
        Vector3 position = GetTransform().LocalPosition();
        position.y = _Curve(lerp) * BobHeight;
        // At 0.22 a second one pass takes about 4.5 seconds. Only the height is written, so the
        // ship keeps its place in the row.
        lerp += _AnimSpeed * Engine::Time::Delta();
        GetTransform().SetLocalPosition(position);
        co_await Engine::NextFrame();
    }
}

} // namespace Quorvex
