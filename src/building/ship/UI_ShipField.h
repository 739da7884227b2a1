#pragma once

#include "data/records/Enums.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

class Field;
struct ShipComponentData;

/// The marker over one slot of a `UIShip`, which shows what is mounted there. In the ship editor a tap fits the slot
/// and a drag moves or removes its component; anywhere else it is only a picture.
///
/// Its object is named after the kind of slot: "WeaponSlot", "SupportSlot", "UtilitySlot" or "EngineSlot".
class UI_ShipField : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IPointerDownHandler {
public:
    static UI_ShipField& Build(Engine::Object& object);

    void AssignField(Field& field);
    /// The side of its square, in world units.
    void SetSize(float size);
    /// Moves it over its slot, as happens at the end of each frame.
    void FollowSlot();
    void ConfigureUI(const ShipComponentData& data);

    /// Mounts the component. One of another kind is ignored, and `onAssignComplete` is then never called.
    void AssignComponent(const ShipComponentData& data, std::function<void()> onAssignComplete = {});
    void ClearComponent();
    /// Lists the components of its kind, unless they were the last listed by kind.
    void TutorialOpenComponents();

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

    FieldType SlotType() const { return _slotType; }
    /// Null for an empty slot.
    const ShipComponentData* AssignedComponent() const { return _assignedComponent; }

    Engine::Ref<Field> OwnerField;
    Engine::Ref<Engine::RectTransform> RTransform;
    /// A component was mounted through this overlay.
    Engine::Event<> OnSlotEquip;

private:
    /// The side of `_Face` in its own units, which lets it be laid out like any other control.
    static constexpr float FaceSide = 100.0f;

    void OnLateFrame() override;
    /// Shows the component's picture, or else the sign of an empty slot.
    void ShowIcon(bool show);
    /// Lights it while a component that fits is in hand, and dims it for one that does not.
    void ShowWhetherItFits();
    void OpenPicker() const;
    Engine::Routine Coroutine_Drag();
    void Drop(const ShipComponentData& component);

    Engine::Ref<Engine::CanvasGroup> _Face;
    Engine::Ref<Engine::Shape> _OutlineImg;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Ref<Engine::Image> _EmptyIcon;
    Engine::Ref<Engine::Text> _LevelText;
    const ShipComponentData* _assignedComponent = nullptr;
    FieldType _slotType = FieldType::Weapon;
    Engine::RoutineHandle _drag;
    /// The present press has carried the component off the slot, so its release is no tap.
    bool _carriedAway = false;
};

} // namespace Quorvex
