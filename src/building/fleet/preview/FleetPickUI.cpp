#include "building/fleet/preview/FleetPickUI.h"

#include "building/fleet/preview/UIFleetShip.h"
#include "data/records/PlayerDataPublic.h"

namespace Quorvex {
namespace {

Vector3 PlaceOf(const Ship& ship) {
    return ship.GetTransform().LocalPosition() * Vector3(1.0f, 0.0f, 1.0f);
}

Vector3 HalfSizeOf(const Ship& ship) {
    return ship.ShipData->ModelBounds * Vector3(0.5f, 0.0f, 0.5f);
}

} // namespace

void FleetPickUI::AssignData(std::shared_ptr<const FleetConfigurationData> fleetData,
                             std::shared_ptr<PlayerDataPublic> playerData,
                             std::function<void()> OnInitializationFinish) {
    _onInitFinish = std::move(OnInitializationFinish);
    _initalizationCount = 0;
    Ships.clear();
    // At once, so that none of them still reports to the new count.
    while (GetObject().ChildCount() > 1) {
        GetObject().Child(1).DestroyNow();
    }
    _FleetConfiguration = fleetData;
    for (const ShipInFleetData& entry : fleetData->ShipsList) {
        AddShip(entry, playerData);
    }
}

void FleetPickUI::AddShip(const ShipInFleetData& entry, const std::shared_ptr<PlayerDataPublic>& playerData) {
    const std::shared_ptr<PlayerShipData> build = playerData->FindShip(entry.ShipDataUniqueID);
    const std::shared_ptr<ShipData> shipData = build ? build->ToShipData() : nullptr;
    if (!Ship::CanAssemble(shipData.get())) {
        OnShipInitialized();
        return;
    }
    UIFleetShip& ship = _ShipPrefabTemplate.Instantiate(&GetObject());
    ship.GetTransform().SetLocalPosition({entry.LocalPosition.x, 0.0f, entry.LocalPosition.y});
    // With its assets loaded a ship reports within the call, so it is listed first.
    Ships.emplace_back(ship);
    ship.AssignShipData(shipData, playerData, Engine::Guarded(this, [this] { OnShipInitialized(); }));
}

void FleetPickUI::OnShipInitialized() {
    if (++_initalizationCount == std::ssize(_FleetConfiguration->ShipsList) && _onInitFinish) {
        _onInitFinish();
    }
}

Vector3 FleetPickUI::Middle() const {
    if (Ships.empty()) {
        return Vector3(0.0f);
    }
    Vector3 lowest = PlaceOf(*Ships.front());
    Vector3 highest = lowest;
    for (const auto& ship : Ships) {
        lowest = glm::min(lowest, PlaceOf(*ship) - HalfSizeOf(*ship));
        highest = glm::max(highest, PlaceOf(*ship) + HalfSizeOf(*ship));
    }
    return (lowest + highest) / 2.0f;
}

float FleetPickUI::Reach() const {
    const Vector3 middle = Middle();
    float reach = 0.0f;
    for (const auto& ship : Ships) {
        reach = std::max(reach, glm::length(glm::abs(PlaceOf(*ship) - middle) + HalfSizeOf(*ship)));
    }
    return reach;
}

void FleetPickUI::FitOnPlate(float reach) {
    Engine::Transform& preview = GetTransform();
    Engine::Transform& plate = GetObject().Child(0).GetTransform();
    const Vector3 platePlace = plate.Position();
    preview.SetLocalScale(preview.LocalScale() * plate.LocalScale() / reach);
    plate.SetLocalScale(reach);
    plate.SetLocalPosition(Middle());
    preview.Translate(platePlace - plate.Position());
}

} // namespace Quorvex
