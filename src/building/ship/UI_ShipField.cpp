/*
 * Builds a slot's overlay, binds it to a Field and keeps its picture and position in step with
 * that slot. AssignField must come before the rest, since following, mounting and clearing all
 * work through OwnerField. Mounting and clearing change the overlay and the field's data first,
 * then have the field initialize itself from them.
 */
#include "building/ship/UI_ShipField.h"

#include "building/ship/LevelBadge.h"
#include "building/ship/SlotLook.h"
#include "data/records/ShipComponentData.h"
#include "ships/Field.h"
#include "ships/Ship.h"

namespace Quorvex {

UI_ShipField& UI_ShipField::Build(Engine::Object& object) {
    auto& overlay = object.Add<UI_ShipField>();
    overlay.RTransform = Engine::RectOf(object);
    object.Add<Engine::HitArea>();

    Engine::Shape& face = Kit::Fill(object, "Face", Theme::Ground.WithAlpha(0.86f));
    face.GetRect().Place(Engine::Anchor::Center, {}, Vector2(FaceSide));
    face.OutlineWidth = 4.0f;
    face.OutlineColor = Theme::DimText;
    overlay._OutlineImg = face;
    overlay._Face = face.GetObject().Add<Engine::CanvasGroup>();
    overlay._EmptyIcon = Kit::Icon(face, {}, 46.0f, Theme::DimText);
    overlay._Icon = Kit::Icon(face, {}, 80.0f, Engine::Color());
    // The badge hangs on the component's icon, so hiding the icon hides the level too.
    overlay._LevelText = BuildLevelBadge(*overlay._Icon, Engine::Anchor::TopRight, {14.0f, 14.0f}, 32.0f);
    return overlay;
}

void UI_ShipField::AssignField(Field& field) {
    OwnerField = field;
    _slotType = field.FieldData().FieldTypes;
    GetObject().SetName(fmt::format("{}Slot", SlotLook::NameOf(_slotType)));
    SlotLook::ShapeAs(*_OutlineImg, _slotType, FaceSide);
    // Without a colour for the kind, the outline keeps the one it has. This must precede the empty
    // icon, which copies the result.
    _OutlineImg->OutlineColor = SlotLook::ColorOf(_slotType).value_or(_OutlineImg->OutlineColor);
    _EmptyIcon->SetIcon(SlotLook::IconOf(_slotType)).Color = _OutlineImg->OutlineColor.WithAlpha(0.7f);
    FollowSlot();

    // The overlay may have shown another slot before, so it is emptied first and filled only if
    // this slot holds something.
    _assignedComponent = nullptr;
    ShowIcon(false);
    if (field.AssignedComponentData != nullptr) {
        ConfigureUI(*field.AssignedComponentData);
    }
}

void UI_ShipField::SetSize(float size) {
    RTransform->SetSize(Vector2(size));
    // The face stays 100 units wide and is scaled instead: for a size of 2 the scale is 0.02, and
    // the 80 unit icon covers 1.6.
    _Face->GetTransform().SetLocalScale(size / FaceSide);
    FollowSlot();
}

void UI_ShipField::OnLateFrame() {
    FollowSlot();
    ShowWhetherItFits();
}

void UI_ShipField::FollowSlot() {
    if (!OwnerField) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(OwnerField->GetTransform().TransformPoint(OwnerField->FieldData().UI_FieldOffset));
    // The slot's height is dropped: local z is vertical on the flat canvas, so zero puts every
    // overlay in the canvas plane while x and y stay over the slot.
    transform.SetLocalPosition({Vector2(transform.LocalPosition()), 0.0f});
}

void UI_ShipField::ConfigureUI(const ShipComponentData& data) {
    // Only the address is kept, here and in the field, so the component data must outlive both
    // uses.
    _assignedComponent = &data;
    SlotLook::LoadIcon(*_Icon, data.Icon);
    SlotLook::ShowLevel(*_LevelText, data);
    ShowIcon(true);
}

void UI_ShipField::ShowIcon(bool show) {
    _Icon->GetObject().SetActive(show);
    _EmptyIcon->GetObject().SetActive(!show);
}

void UI_ShipField::AssignComponent(const ShipComponentData& data, std::function<void()> onAssignComplete) {
    if (data.FieldType != _slotType || !OwnerField) {
        return;
    }
    ConfigureUI(data);
    // Set before Initialize, so that the field already refers to the new component when it is set
    // up again under the same ID.
    OwnerField->AssignedComponentData = &data;
    OwnerField->Initialize(OwnerField->ID, Engine::Guarded(this, [this, onComplete = std::move(onAssignComplete)] {
                               OnSlotEquip.Raise();
                               if (onComplete) {
                                   onComplete();
                               }
                           }));
}

void UI_ShipField::ClearComponent() {
    if (!OwnerField) {
        return;
    }
    _assignedComponent = nullptr;
    _Icon->SetSprite(nullptr);
    ShowIcon(false);
    OwnerField->FieldData().AssignedComponentDataIntegerID = EmptySlot;
    OwnerField->AssignedComponentData = nullptr;
    // Captures the ship and not the overlay, because the re-equip concerns the ship alone. The
    // empty callback is fine: UIShip does not queue it.
    OwnerField->Initialize(OwnerField->ID, [ship = OwnerField->OwnerShip] { ship->ReequipComponents({}); });
}

} // namespace Quorvex
