#pragma once

#include "ships/Ship.h"

namespace Quorvex::Authoring {

/// The inputs for a new hull template. It only holds them.
class ShipDataCreator : public Engine::Component {
public:
    std::string SaveLocation;
    std::string ShipName;
    Engine::Ref<Quorvex::Ship> Ship;
    Engine::Template<ShipModel> ShipModelPrefab;
    Engine::Ref<ShipModel> ShipSceneModel;
    // In cells of the fleet grid.
    int Width = 0;
    int Height = 0;
    int LevelUnlock = 0;
    int SizeClass = 0;
    std::string SizeName;
    float UIFieldSize = 0;
    int CoinPrice = 0;
};

} // namespace Quorvex::Authoring
