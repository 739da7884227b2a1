/*
 * Keeps invisible markers over a ship slot and over a picker card, and passes presses and clicks
 * on to what lies beneath. Every frame, Follow looks for its target if it has none and then lets
 * Cover match the marker to it. The slot marker also relays the slot's equip event, which moves
 * the lesson on.
 */
#include "progression/tutorial/overlays/ShipEditorOverlays.h"

#include "building/ship/ShipBuildManager.h"
#include "building/ship/UIShip.h"
#include "building/ship/UI_ShipField.h"
#include "building/ship/picker/ComponentUI.h"
#include "building/ship/picker/ComponentsPanel.h"
#include "core/ui/Kit.h"
#include "data/records/ShipComponentData.h"

namespace Quorvex {
namespace {

/// Puts the marker over what is seen of the target; without one it shrinks to nothing.
void Cover(Engine::RectTransform& marker, const Engine::RectTransform* target, float enlargement) {
    const bool present = target != nullptr && target->GetObject().IsActive();
    // The scale must be set before the size, which is divided by it: a marker still at zero from a
    // missing target would give a division by zero.
    marker.GetTransform().SetLocalScale(present ? 1.0f : 0.0f);
    if (present) {
        const Engine::Rect area = target->ScreenRect();
        // Turns screen pixels into the marker's own units. With a scale of 2 and an enlargement of
        // 1.4, a width of 100 pixels becomes 100 / 2 * 1.4 = 70.
        marker.SetSizeDelta(area.Size() / marker.GetTransform().Scale().x * enlargement);
        marker.SetScreenPosition(area.Center());
    }
}

} // namespace

void TutorialEditSlotHighlight::Follow() {
    if (!_highlightedField) {
        FindSlot();
    }
    Cover(Engine::RectOf(*this), _highlightedField ? _highlightedField->RTransform.Get() : nullptr, 1.0f);
}

void TutorialEditSlotHighlight::FindSlot() {
    const UIShip* ship = ShipBuildManager::Instance->ActiveShip.Get();
    // With no active ship the slot stays unset, and Follow tries again in the next frame.
    if (ship == nullptr) {
        return;
    }
    int index = 0;
    for (const Engine::Ref<UI_ShipField>& slot : ship->uI_ShipFields) {
        // The order of the tests matters: the counter advances just for slots of the right kind.
        // For index 2, the first two matches raise it to 2 and the third is taken; later ones no
        // longer compare equal.
        if (slot && slot->SlotType() == _SlotType && index++ == _Index) {
            _highlightedField = slot;
            slot->OnSlotEquip.Add(this, &TutorialEditSlotHighlight::OnSlotEquip);
        }
    }
}

void TutorialEditSlotHighlight::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    if (_highlightedField) {
        Kit::PlayClick();
        _highlightedField->TutorialOpenComponents();
        OnClickEvent.Raise();
    }
}

void TutorialEditSlotHighlight::OnSlotEquip() {
    OnSlotEquipEvent.Raise();
    // Unsubscribes after the first fit, so that refitting the slot does not complete the lesson
    // again.
    _highlightedField->OnSlotEquip.Remove(this);
}

void TutorialEditSlotHighlight::DeactivateSelectedComponent() {
    ComponentUI::Deselect();
}

void TutorialComponentHighlight::OnStart() {
    GetTransform().SetLocalScale(0.0f);
    const auto begin = [this] {
        enable = true;
        Follow();
    };
    // Following begins a frame late, and the zero scale keeps the marker out of sight until then.
    PersonalUtility::DelayByFrames(begin, 1, *this);
}

void TutorialComponentHighlight::OnFrame() {
    if (enable) {
        Follow();
    }
}

void TutorialComponentHighlight::Follow() {
    // The search repeats while no card is held, so a picker that fills later is still picked up.
    // Without a match, Cover gets null and shrinks the marker.
    if (!component) {
        const auto& cards = ComponentsPanel::Instance->ComponentUIs;
        const auto card = std::ranges::find_if(
            cards, [this](const auto& entry) { return entry && entry->Data().CateogyID == _ComponentCategory; });
        component = card == cards.end() ? nullptr : card->Get();
    }
    Cover(Engine::RectOf(*this), component ? &Engine::RectOf(*component) : nullptr, Enlargement);
}

void TutorialComponentHighlight::OnPointerDown(const Engine::PointerEvent& event) {
    if (component) {
        // The card itself receives the press, so the drag that follows is the picker's own.
        component->OnPointerDown(event);
    }
}

} // namespace Quorvex
