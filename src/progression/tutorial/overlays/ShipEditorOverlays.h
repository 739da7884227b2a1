#pragma once

// The tutorial's pieces that lie over a part of the ship editor and pass the pointer on to it. Each is scaled to
// nothing while that part is missing.

#include "data/records/Enums.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvex {

class ComponentUI;
class UI_ShipField;

/// Over one of the ship's slots. A click lists the components for it.
class TutorialEditSlotHighlight : public Engine::Component, public Engine::IPointerClickHandler {
public:
    /// `index` counts the slots of this kind, in the hull's order.
    TutorialEditSlotHighlight(FieldType slotType, int index) : _SlotType(slotType), _Index(index) {}

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void DeactivateSelectedComponent();

    Engine::Event<> OnClickEvent;
    /// Raised once, when the slot gets a component.
    Engine::Event<> OnSlotEquipEvent;

private:
    void OnStart() override { Follow(); }
    void OnFrame() override { Follow(); }
    void Follow();
    void FindSlot();
    void OnSlotEquip();

    FieldType _SlotType;
    int _Index;
    Engine::Ref<UI_ShipField> _highlightedField;
};

/// Over the picker's first card of a category, and somewhat larger. A press takes hold of the card.
class TutorialComponentHighlight : public Engine::Component,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerClickHandler {
public:
    static constexpr float Enlargement = 1.4f;

    explicit TutorialComponentHighlight(int categoryID) : _ComponentCategory(categoryID) {}

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& /*event*/) override {}

private:
    void OnStart() override;
    void OnFrame() override;
    void Follow();

    int _ComponentCategory;
    Engine::Ref<ComponentUI> component;
    bool enable = false;
};

} // namespace Quorvex
