#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Button;
class Image;
class ScrollRect;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

class GridShip;
struct ShipData;

/// An owned ship in the fleet editor's list. A press takes hold of the ship; the list scrolls along only when the
/// drag sets out up or down, and only until it leaves the list.
class UIShipCard : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IDragHandler {
public:
    static UIShipCard& Build(Engine::Object& object);

    void SetData(std::shared_ptr<Quorvex::ShipData> data);
    /// Shows that the ship is in the fleet.
    void Activate();
    /// Shows that it is not.
    void Deactivate();
    void Button_EditShip();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    std::shared_ptr<Quorvex::ShipData> ShipData;
    /// Empty unless the ship is on the board or being dragged.
    Engine::Ref<Quorvex::GridShip> GridShip;
    Engine::Ref<Engine::Button> _EditButton;
    bool _RespondToClicks = true;

private:
    void ShowState(Engine::Color color, std::string_view key, std::string_view icon);

    Engine::Ref<Engine::Image> _Icon;
    Engine::Ref<Engine::Text> _NameObj;
    Engine::Ref<Engine::Text> _GridInfoObj;
    Engine::Ref<Engine::Text> _CommandPointText;
    Engine::Ref<Engine::Text> _StateText;
    Engine::Ref<Engine::Shape> _ShipBackground;
    Engine::Ref<Engine::Shape> _ShipForeground;
    Engine::Color _ShipInFleetColor;
    Engine::Color _ShipNotInFleetColor;
    Engine::Color _ShipErrorColor;
    bool _isValid = false;
    /// Set while the drag scrolls it.
    Engine::Ref<Engine::ScrollRect> _scrolledList;
};

} // namespace Quorvex
