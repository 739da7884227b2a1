/*
 * Handles touch and pointer input on a slot's overlay inside the ship editor. A press on a filled
 * slot starts a routine that carries a copy of the component until release and then hands over to
 * Drop, while a tap mounts the active card or opens the picker. _carriedAway links the two, so
 * that a drag does not also count as a tap. Without a ShipBuildManager the pointer handlers and
 * the highlighting do nothing.
 */
#include "building/ship/UI_ShipField.h"

#include "building/ship/CarriedCopy.h"
#include "building/ship/ShipBuildManager.h"
#include "building/ship/picker/ComponentCategories.h"
#include "building/ship/picker/ComponentInfo.h"
#include "building/ship/picker/ComponentUI.h"
#include "building/ship/picker/ComponentsPanel.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "ships/Field.h"

namespace Quorvex {
namespace {

namespace Input = Engine::Input;

bool IsSecondFingerDown() {
    return Input::TouchCount() >= 2;
}

} // namespace

void UI_ShipField::TutorialOpenComponents() {
    // When this kind is already open, the info window and the selected slot are left alone as
    // well.
    if (ComponentsPanel::Instance->OpenedType != _slotType) {
        ComponentsPanel::Instance->Open(_slotType);
        ComponentInfo::Instance->Close();
        ShipBuildManager::Instance->CurrentSelecterShipField = this;
    }
}

void UI_ShipField::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    ShipBuildManager* editor = ShipBuildManager::Instance.Get();
    if (editor == nullptr || !OwnerField || _carriedAway) {
        return;
    }
    Kit::PlayClick();
    // An active card of this kind is mounted straight away. One of another kind is passed over,
    // and the tap opens the picker as if there were no card.
    if (const ComponentUI* card = ComponentUI::CurrentActive.Get(); card && card->Data().FieldType == _slotType) {
        editor->Fit(*this, card->Data());
        return;
    }
    OpenPicker();
    ComponentInfo::Instance->Close();
    editor->CurrentSelecterShipField = this;
}

void UI_ShipField::OpenPicker() const {
    // The category is used only if the slot has both its component and the data for it; otherwise
    // the picker falls back to the slot's kind.
    const ShipComponentData* mounted = OwnerField->AssignedComponent ? OwnerField->AssignedComponentData : nullptr;
    if (const auto* category = mounted ? GameDataManager::Instance->FindCategory(mounted->CateogyID) : nullptr) {
        ComponentsPanel::Instance->Open(*category);
    } else {
        ComponentCategories::Instance->Open(_slotType, false);
    }
}

void UI_ShipField::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    // Cleared on every press, even on an empty slot, or an earlier drag would swallow this tap.
    _carriedAway = false;
    if (ShipBuildManager::Instance && _assignedComponent != nullptr) {
        _drag.Stop();
        _drag = StartRoutine(Coroutine_Drag());
    }
}

Engine::Routine UI_ShipField::Coroutine_Drag() {
    if (!Input::PointerHeld() || IsSecondFingerDown()) {
        co_return;
    }
    // Taken once, because _assignedComponent can be changed or set to null while the routine waits
    // between frames.
    const ShipComponentData& component = *_assignedComponent;
    while (Input::PointerHeld() && ShipBuildManager::Instance->PointerInScrollView) {
        co_await Engine::NextFrame();
    }

    {
        // The inner scope ends the copy's life before the outcome is decided below.
        const CarriedCopy copy(*this, component, *ShipBuildManager::Instance->DragComponentWorldContainer);
        ShowIcon(false);
        while (Input::PointerHeld() && !IsSecondFingerDown()) {
            const Vector3 pointer = Engine::Camera::Main()->ScreenToWorldPoint({Input::PointerPosition(), 0.0f});
            // Only x and z follow the pointer; the height stays that of the overlay.
            copy.GetTransform().SetPosition({pointer.x, GetTransform().Position().y, pointer.z});
            // Once set it stays set: leaving the slot and coming back is still a drag.
            _carriedAway = _carriedAway || !RTransform->ContainsScreenPoint(Input::PointerPosition());
            co_await Engine::NextFrame();
        }
    }

    // A second finger cancels the drag: the component stays where it was, and the release is not
    // taken as a tap.
    if (IsSecondFingerDown()) {
        _carriedAway = true;
        ShowIcon(true);
    } else {
        Drop(component);
    }
}

// Decides by the slot under the pointer: the same slot restores the icon, another takes the
// component over, and none means removal. The ship is re-equipped in all three cases, even after a
// plain tap on a filled slot.
void UI_ShipField::Drop(const ShipComponentData& component) {
    ShipBuildManager& editor = *ShipBuildManager::Instance;
    UI_ShipField* target = editor.SlotUnderPointer(component.FieldType);
    if (target == this) {
        ShowIcon(true);
    } else if (target != nullptr) {
        Kit::PlayClick();
        // This slot is cleared only when the target reports that mounting is complete. Until then
        // its icon stays hidden from the drag.
        target->AssignComponent(component, Engine::Guarded(this, [this] { ClearComponent(); }));
    } else {
        ClearComponent();
    }
    editor.ReequipShip();
}

void UI_ShipField::ShowWhetherItFits() {
    constexpr float DimAlpha = 0.55f;
    constexpr float InvitingGlow = 12.0f;
    constexpr float AimedGlow = 26.0f;

    const ShipBuildManager* editor = ShipBuildManager::Instance.Get();
    if (editor == nullptr) {
        return;
    }
    const ShipComponentData* inHand = editor->ComponentInHand();
    const bool fits = inHand != nullptr && inHand->FieldType == _slotType;
    const bool dimmed = inHand != nullptr && !fits;
    const bool aimedAt = (Input::PointerHovers() || Input::PointerHeld()) && !editor->PointerInScrollView &&
                         RTransform->ContainsScreenPoint(Input::PointerPosition());

    _Face->Alpha = dimmed ? DimAlpha : 1.0f;
    _OutlineImg->GlowColor = _OutlineImg->OutlineColor.WithAlpha(aimedAt ? 0.75f : 0.4f);
    // Glow by case: a fitting component gives 12, or 26 when aimed at; an empty hand gives 0, or
    // 12 when aimed at; a component that does not fit gives 0 either way.
    if (aimedAt && !dimmed) {
        _OutlineImg->GlowSize = fits ? AimedGlow : InvitingGlow;
    } else {
        _OutlineImg->GlowSize = fits ? InvitingGlow : 0.0f;
    }
}

} // namespace Quorvex
