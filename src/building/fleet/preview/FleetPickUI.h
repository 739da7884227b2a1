#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Template.h"

namespace Quorvex {

class Ship;
class UIFleetShip;
struct FleetConfigurationData;
struct PlayerDataPublic;

/// Shows a stored fleet in 3D, each ship bobbing over its place on the grid. The grid is 10 by 10 units round the
/// object's origin and the ships face its +z; place, turn and scale the object as the screen needs.
class FleetPickUI : public Engine::Component {
public:
    /// The ships get name labels where the scene has a canvas with this tag.
    static constexpr const char* LabelCanvasTag = "UI_ShipFields";

    /// Adds it to `object`, with a plate in the side's colour as its first child. The ships take the object's layer.
    static FleetPickUI& Build(Engine::Object& object, Engine::Color side);

    /// Replaces the ships. Their statistics are valid once `OnInitializationFinish` has run, which for a fleet without
    /// entries it never does.
    void AssignData(std::shared_ptr<const FleetConfigurationData> fleetData,
                    std::shared_ptr<PlayerDataPublic> playerData, std::function<void()> OnInitializationFinish = {});

    /// In the order of the fleet's entries.
    std::vector<Engine::Ref<Ship>> Ships;

private:
    void OnShipInitialized();

    Engine::Template<UIFleetShip> _ShipPrefabTemplate;
    std::shared_ptr<const FleetConfigurationData> _FleetConfiguration;
    int _initalizationCount = 0;
    std::function<void()> _onInitFinish;
};

} // namespace Quorvex
