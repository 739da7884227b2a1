#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
class Camera;
class Shape;
} // namespace Engine

namespace Quorvex {

struct ShipData;
class ShipModel;
class UIShipCard;

/// A ship on the fleet editor's board: a hologram of its hull over the cells that it takes. A press picks it up.
class GridShip : public Engine::Component {
public:
    static GridShip& Build(Engine::Object& object);

    void SetData(std::shared_ptr<Quorvex::ShipData> shipData);

    /// The card that owns it.
    Engine::Ref<UIShipCard> ShipFleetMenuUI;
    // In cells.
    int Width = 0;
    int Height = 0;
    Engine::MaterialPtr HollowMaterial;
    std::shared_ptr<Quorvex::ShipData> ShipData;
    /// Its cells are recorded in the grid.
    bool PositionSet = false;
    bool DisableInput = false;

private:
    /// The side of a cell in its own space, where a hull's unit is 1: neighbours do not touch.
    static constexpr float CellSide = 1.11f;

    void OnStart() override;
    void OnFrame() override;
    bool IsPressed() const;
    void ShowModel(ShipModel& model) const;

    Engine::Ref<Engine::Camera> _cam;
    Engine::Ref<Engine::BoxCollider> _collider;
    Engine::Ref<Engine::Shape> _plate;
};

} // namespace Quorvex
