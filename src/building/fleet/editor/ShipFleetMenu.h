#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Quorvex {

class GridShip;
class UIShipCard;

/// The fleet editor's drag and drop. Over the board the ship itself follows the pointer, elsewhere a copy of its card.
class ShipFleetMenu : public SceneSingleton<ShipFleetMenu> {
public:
    ShipFleetMenu(Engine::RectTransform& scrollMenu, Engine::RectTransform& fleetGrid,
                  Engine::RectTransform& sellButton);

    /// Drags the card's ship until the pointer is lifted.
    void StartedDraging(UIShipCard& shipFleetMenuUI);
    GridShip& InstantiateGridShip(UIShipCard& shipUI) const;
    bool IsDraging() const { return _isDraging; }

    Engine::Template<GridShip> GridShipPrefab;
    /// The dragged ship came over the sell button, or left it.
    Engine::Event<bool> OnOverSellButton;

private:
    void OnStart() override;
    void CopyCard(const UIShipCard& card);
    Engine::Routine Coroutine_Drag();
    void FollowPointer(Vector2 pointer);
    void Drop(Vector2 pointer, bool onSellButton);
    void AskToSell(UIShipCard& card);

    Engine::Ref<Engine::RectTransform> _ScrollMenuRect;
    Engine::Ref<Engine::RectTransform> _FleetGrid;
    Engine::Ref<Engine::RectTransform> _SellButton;
    /// In canvas units: the copy rides above a finger.
    Vector3 _dragOffset{-48.0f, 96.0f, 0.0f};

    Engine::Ref<GridShip> _gridShip;
    bool _isDraging = false;
    Engine::Ref<UIShipCard> _dragingShipUI;
    Engine::Ref<Engine::Object> _dragObject;
    Engine::Ref<Engine::Camera> _cam;
};

} // namespace Quorvex
