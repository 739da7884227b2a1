#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

enum class ControlState { Normal, Hovered, Pressed, Disabled };

/// A control that shows whether it is hovered, pressed or disabled. It needs a graphic on or under its object to catch
/// the pointer.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    RectTransform& GetRect() const { return RectOf(*this); }

    /// Its own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag is set, and that of every `CanvasGroup` above it.
    bool TakesInput() const;
    ControlState State() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// For a look of one's own. Also raised whenever the control is enabled.
    Event<ControlState> OnStateChanged;
    /// When set, its `Tint` follows the state.
    Ref<Graphic> TargetGraphic;
    Color HoverTint{1.2f, 1.2f, 1.2f, 1.0f};
    Color PressTint{0.75f, 0.75f, 0.75f, 1.0f};
    Color DisabledTint{0.6f, 0.6f, 0.6f, 0.5f};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class CanvasGroup;

    void ShowState();

    std::optional<ControlState> _shownState;
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

} // namespace Engine
