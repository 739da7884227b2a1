#include "building/fleet/preview/FleetPickUI.h"

#include "building/fleet/preview/UIFleetShip.h"
#include "data/records/PlayerDataPublic.h"

namespace Quorvex {
namespace {

Vector3 PlaceOf(const Ship& ship) {
    return ship.GetTransform().LocalPosition() * Vector3(1.0f, 0.0f, 1.0f);
}

/// In grid units: small fleets are enlarged no further than this allows.
constexpr float LeastReach = 2.0f;
/// Of a fleet's reach. The corners of a hull's box are empty, and a bow may jut over the rim.
constexpr float PlateShare = 0.9f;
/// The smaller fleet is drawn at most this much larger than the other, so that their sizes can still be compared.
constexpr float MostScaleRatio = 1.6f;
constexpr float MostShipScale = 2.2f;
/// Neighbours on the grid need about 0.4; a fleet that was stored closer is drawn no smaller than this.
constexpr float LeastShipScale = 0.3f;
/// Seen from the home screen's height, a hull's height hides this much of the ground behind it, for each unit.
constexpr float HeightOverDepth = 1.3f;

} // namespace

void FleetPickUI::AssignData(std::shared_ptr<const FleetConfigurationData> fleetData,
                             std::shared_ptr<PlayerDataPublic> playerData,
                             std::function<void()> OnInitializationFinish) {
    _onInitFinish = std::move(OnInitializationFinish);
    _initalizationCount = 0;
    _shipScale = 1.0f;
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
    ApplyShipScale();
    if (++_initalizationCount == std::ssize(_FleetConfiguration->ShipsList) && _onInitFinish) {
        _onInitFinish();
    }
}

float FleetPickUI::EnlargeShips(float most) {
    // Seen at a slant, a hull hides some of the ground beside it, and with its height some of the ground behind it.
    constexpr Vector3 Clearance(1.7f, 0.0f, 1.08f);
    _shipScale = 1.0f;
    float room = most;
    const auto halfHeight = [](const Ship& ship) { return ship.ShipData->ModelBounds.y / 2.0f; };
    for (std::size_t i = 0; i < Ships.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Vector3 apart = glm::abs(PlaceOf(*Ships[i]) - PlaceOf(*Ships[j]));
            const float behind = HeightOverDepth * (halfHeight(*Ships[i]) + halfHeight(*Ships[j]));
            const Vector3 needed =
                (HalfSizeOf(*Ships[i]) + HalfSizeOf(*Ships[j])) * Clearance + Vector3(behind, 0.0f, 0.0f);
            room = std::min(room, std::max(apart.x / needed.x, apart.z / needed.z));
        }
    }
    _shipScale = std::clamp(room, LeastShipScale, most);
    ApplyShipScale();
    return _shipScale;
}

/// Only to assembled ships: a component that is mounted later would keep the scale of the root.
void FleetPickUI::ApplyShipScale() {
    for (const auto& ship : Ships) {
        if (ship->IsInitialized()) {
            ship->GetTransform().SetLocalScale(_shipScale);
        }
    }
}

Vector3 FleetPickUI::HalfSizeOf(const Ship& ship) const {
    return ship.ShipData->ModelBounds * Vector3(0.5f, 0.0f, 0.5f) * _shipScale;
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

void FleetPickUI::FillPlates(FleetPickUI& own, FleetPickUI& enemy) {
    const float ownScale = own.EnlargeShips(MostShipScale);
    const float enemyScale = enemy.EnlargeShips(MostShipScale);
    // Reaches in the ships' own units, which is what decides how large they look.
    const float widest = std::max(own.Reach() / ownScale, enemy.Reach() / enemyScale);
    const float least = std::max(LeastReach, widest / MostScaleRatio);
    own.FitOnPlate(std::max(own.Reach(), least * ownScale) * PlateShare);
    enemy.FitOnPlate(std::max(enemy.Reach(), least * enemyScale) * PlateShare);
}

} // namespace Quorvex
