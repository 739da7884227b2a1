#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Graphic;
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

class Highlight;
struct ShipComponentData;

/// The card of one component in the picker. A tap selects it, so that taps on slots mount it, and a second tap tells
/// more about it; it can also be dragged onto a slot. Its object is named after the component.
class ComponentUI : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IPointerDownHandler {
public:
    /// The one selected card.
    static inline Engine::Ref<ComponentUI> CurrentActive;

    static ComponentUI& Build(Engine::Object& object);
    /// Lets go of the selected card, if there is one.
    static void Deselect();

    /// The component is the catalogue's own.
    void SetData(const ShipComponentData& data);
    const ShipComponentData& Data() const { return *_data; }
    void SetColor();
    void ActivateRegular() { ShowLook(false); }
    void ActivateInfo() { ShowLook(true); }
    void SetActive();
    void Deactivate();
    void Button_Info();

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    void ShowLook(bool selected);
    Engine::Routine Coroutine_Drag();

    Engine::Ref<Engine::Image> _Icon;
    Engine::Ref<Engine::Text> _TypeText;
    Engine::Ref<Engine::Text> _PowerText;
    Engine::Ref<Engine::Text> _MassText;
    Engine::Ref<Engine::Object> _RegularForeground;
    Engine::Ref<Engine::Object> _InfoForeground;
    Engine::Ref<Engine::Graphic> _RegularGlow;
    Engine::Ref<Engine::Graphic> _InfoGlow;
    const ShipComponentData* _data = nullptr;
    /// A card marked so ignores taps.
    bool _RemoveButton = false;
    /// The frame of the selected card.
    Engine::Ref<Engine::Object> _Highlight;
    Engine::Ref<Engine::Text> _ComponentLevelText;
    /// The badge of a new component.
    Engine::Ref<Highlight> _HighlightObj;
    Engine::RoutineHandle _drag;
};

} // namespace Quorvex
