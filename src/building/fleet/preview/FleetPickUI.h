#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Template.h"

namespace Quorvex {

class Ship;
class UIFleetShip;
struct FleetConfigurationData;
struct PlayerDataPublic;
struct ShipInFleetData;

/// Shows a stored fleet in 3D, each ship bobbing over its place on the grid. The grid is 10 by 10 units round the
/// object's origin and the ships face its +z; place, turn and scale the object as the screen needs.
/// Only a root object may be scaled, since components are mounted to the scale of their root.
class FleetPickUI : public Engine::Component {
public:
    /// The ships get name labels where the scene has a canvas with this tag.
    static constexpr const char* LabelCanvasTag = "UI_ShipFields";
    /// In grid units, until `FitOnPlate`: as far as the grid's corners.
    static constexpr float PlateRadius = 7.0f;

    /// Adds it to `object`, with a plate in the side's colour as its first child. The ships take the object's layer.
    static FleetPickUI& Build(Engine::Object& object, Engine::Color side);

    /// Replaces the ships. Their statistics are valid once `OnInitializationFinish` has run, which for a fleet without
    /// entries it never does.
    void AssignData(std::shared_ptr<const FleetConfigurationData> fleetData,
                    std::shared_ptr<PlayerDataPublic> playerData, std::function<void()> OnInitializationFinish = {});

    /// Draws the ships as large as their neighbours leave room for where they stand: those of a loose formation larger,
    /// those of a tight one smaller, so that none covers another. Returns the factor, at most `most`.
    float EnlargeShips(float most);
    /// How far the ships reach from the middle of the fleet, in grid units.
    float Reach() const;
    /// Centres the fleet on its plate, and scales it so that the plate's radius is `reach` grid units. The plate stays
    /// as it stands in the world.
    void FitOnPlate(float reach);
    /// Enlarges the ships of two facing fleets and fits each on its plate, so that both fill their plates and their
    /// sizes can still be compared. Their plates must stand as `Build` left them.
    static void FillPlates(FleetPickUI& own, FleetPickUI& enemy);

    /// In the order of the fleet's entries.
    std::vector<Engine::Ref<Ship>> Ships;

private:
    void AddShip(const ShipInFleetData& entry, const std::shared_ptr<PlayerDataPublic>& playerData);
    void OnShipInitialized();
    void ApplyShipScale();
    Vector3 HalfSizeOf(const Ship& ship) const;
    Vector3 Middle() const;

    Engine::Template<UIFleetShip> _ShipPrefabTemplate;
    std::shared_ptr<const FleetConfigurationData> _FleetConfiguration;
    int _initalizationCount = 0;
    float _shipScale = 1.0f;
    std::function<void()> _onInitFinish;
};

} // namespace Quorvex
