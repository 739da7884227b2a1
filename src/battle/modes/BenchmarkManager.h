#pragma once

#include "battle/flow/BattleSceneManager.h"
#include "data/records/FleetConfigurationData.h"
#include "data/records/PlayerShipData.h"

namespace Quorvex {

/// The endless battle behind the first splash screen. It tries the quality presets from the highest down, and stores
/// the first that runs smoothly.
class BenchmarkManager : public BattleSceneManager {
public:
    /// Fleet i starts at spawn point i, and is made of copies of `ship`.
    BenchmarkManager(PlayerShipDataHolder ship, std::vector<FleetConfigurationDataHolder> fleets)
        : _BenchmarkShip(std::move(ship)), _Fleets(std::move(fleets)) {}

    void Check_GameOver() override {}

private:
    void OnStart() override;
    Engine::Routine Coroutine_InitializationCheck();
    Engine::Routine Coroutine_BenchmarkCoroutine(int qualityLevel);
    static void Finish(int qualityLevel, float rate);

    PlayerShipDataHolder _BenchmarkShip;
    std::vector<FleetConfigurationDataHolder> _Fleets;
};

} // namespace Quorvex
