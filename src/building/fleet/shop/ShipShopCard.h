#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Image;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

struct AllPlayerData;
struct ShipData;
class ThemedButton;
class UIShip;

/// One hull in the ship shop's list. A click shows it, unless the player's level is too low for it.
class ShipShopCard : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static ShipShopCard& Build(Engine::Object& object);

    void SetData(std::shared_ptr<Quorvex::ShipData> data, const AllPlayerData& allPlayerData);
    void Activate();
    /// Also removes the ship on show.
    void Deactivate();
    void OnPointerClick(const Engine::PointerEvent& event) override;

    static inline Engine::Ref<ShipShopCard> CurrentActive;
    static inline Engine::Ref<UIShip> ActiveShip;

    std::shared_ptr<Quorvex::ShipData> ShipData;
    bool isLocked = false;

private:
    void Paint(Engine::Color color);

    Engine::Ref<ThemedButton> _Frame;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Ref<Engine::Text> _NameObj;
    Engine::Ref<Engine::Text> _PriceText;
    Engine::Ref<Engine::Text> _CPText;
    Engine::Ref<Engine::Text> _LockText;
    Engine::Ref<Engine::Object> _LockObject;
    Engine::Ref<Engine::Shape> _ShipBackground;
    Engine::Ref<Engine::Shape> _ShipForeground;
    Engine::Color _SelectedColor;
    Engine::Color _DeselectedColor;
    Engine::Color _LockedColor;
};

} // namespace Quorvex
