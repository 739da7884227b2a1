/*
 * Puts a ship on display and keeps one overlay over each of its slots. Assigning ship data leads,
 * once the model has spawned, to OnModelReady and from there to ShowUI, which creates or rebinds
 * the overlays. Every completed re-equipping ends in ShowUI too.
 */
#include "building/ship/UIShip.h"

#include "building/ship/UI_ShipField.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "ships/Field.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

Engine::Template<UIShip> UIShip::Prefab() {
    return {"UIShip", [](Engine::Object& object) -> UIShip& {
                auto& ship = Ship::Build<UIShip>(object);
                // Keeps physics forces from moving the displayed ship.
                ship.Rigidbody->IsKinematic = true;
                ship.UI_Field = {"Slot", UI_ShipField::Build};
                return ship;
            }};
}

Engine::Canvas& UIShip::BuildOverlayCanvas(float yaw) {
    constexpr float Height = 2.0f;
    Engine::Canvas& canvas = Engine::Canvas::Create("Slots").SetWorldSpace();
    canvas.GetObject().SetTag(OverlayTag);
    canvas.GetTransform().SetLocalScale(1.0f);
    // The pitch of 90 degrees lays the canvas flat, so its local z axis is the world's vertical;
    // UI_ShipField::FollowSlot relies on this.
    canvas.GetTransform().SetPositionAndRotation({0.0f, Height, 0.0f}, Engine::FromEuler(90.0f, yaw, 0.0f));
    return canvas;
}

void UIShip::AssignShipData(std::shared_ptr<Quorvex::ShipData> shipData, std::shared_ptr<PlayerDataPublic> owner,
                            Callback onFinish) {
    // Removing first keeps a single subscription when ships are assigned repeatedly. It is added
    // before the base call so that no spawn is missed.
    OnShipModelSpawn.Remove(this, &UIShip::OnModelReady);
    OnShipModelSpawn.Add(this, &UIShip::OnModelReady);
    Ship::AssignShipData(std::move(shipData), std::move(owner), std::move(onFinish));
}

void UIShip::OnModelReady() {
    ShowUI();
    if (ShipModel) {
        ShipModel->EnableOutline(false);
        ShipModel->EnableTrail(false);
    }
}

void UIShip::ReequipComponents(Callback onFinish) {
    if (onFinish) {
        _afterReequip.push_back(std::move(onFinish));
    }
    // Each call takes a number. If calls 1 and 2 overlap, the end of 1 finds _reequips at 2 and
    // does nothing; the end of 2 runs both callbacks.
    Ship::ReequipComponents([this, reequip = ++_reequips] {
        if (reequip == _reequips) {
            FinishReequip();
        }
    });
}

void UIShip::FinishReequip() {
    // The list is emptied before the loop, so a callback may request another re-equip without
    // changing the list being walked.
    for (const Callback& onFinish : std::exchange(_afterReequip, {})) {
        onFinish();
    }
    ShowUI();
}

void UIShip::ShowUI() {
    // Overlays are remade only when the count differs; otherwise overlay i is simply bound to slot
    // i again.
    if (uI_ShipFields.size() != Fields.size()) {
        DestroyOverlays();
        Engine::Object* container = Engine::Scenes::Get().FindWithTag(OverlayTag);
        for (std::size_t i = 0; container != nullptr && i < Fields.size(); ++i) {
            uI_ShipFields.emplace_back(UI_Field.Instantiate(container));
        }
    }
    for (std::size_t i = 0; i < uI_ShipFields.size(); ++i) {
        uI_ShipFields[i]->AssignField(*Fields[i]);
        // The overlays are not children of the ship, so its scale is applied by hand: a size of
        // 1.5 on a ship scaled by 2 gives 3.
        uI_ShipFields[i]->SetSize(ShipData->UIFieldSize * GetTransform().LocalScale().x);
    }
}

void UIShip::DestroyOverlays() {
    for (const auto& overlay : std::exchange(uI_ShipFields, {})) {
        if (overlay) {
            overlay->GetObject().DestroyNow();
        }
    }
}

} // namespace Quorvex
