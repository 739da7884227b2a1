#pragma once

#include "data/records/ShipData.h"
#include "engine/scene/Template.h"

namespace Quorvex {

class Ship;
class ShipComponent;

/// One slot of a ship, a child of its model. It mounts the component that is assigned to it.
class Field : public Engine::Component {
public:
    /// Components are mounted at this share of their modelled size.
    static constexpr float ComponentScale = 0.015f;

    /// Makes it the slot with this index in the ship's record, and puts it in its place.
    void Bind(Ship& ship, std::size_t index);
    /// Replaces what is mounted by `AssignedComponentData`, or by nothing. `onFinish` runs once, when the slot is
    /// ready; if another call comes before that, both wait for the later component.
    void Initialize(int id, std::function<void()> onFinish);

    /// The slot's part of the ship's record.
    ShipData::ShipFieldData& FieldData() const { return *_fieldData; }

    int ID = 0;
    Engine::Ref<Ship> OwnerShip;
    const ShipComponentData* AssignedComponentData = nullptr;
    Engine::Ref<ShipComponent> AssignedComponent;

private:
    void Mount(const Engine::Template<ShipComponent>& prefab, const ShipComponentData& data);
    Engine::Routine Coroutine_WaitForComponent();
    void ReportReady();

    /// Shares the ownership of the whole record.
    std::shared_ptr<ShipData::ShipFieldData> _fieldData;
    std::vector<std::function<void()>> _waiting;
    /// Counts calls of `Initialize`, so that a load that has been overtaken mounts nothing.
    int _request = 0;
};

} // namespace Quorvex
