#pragma once

#include "battle/flow/BattleSceneManager.h"
#include "battle/modes/FrameRateMeter.h"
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

    /// Whether a preset measured so is given up for the one below it: below 28 frames a second, unless it is the
    /// lowest.
    static bool TriesLower(const FrameRateMeter& meter, int qualityLevel);
    /// The frame rate stored with the preset kept: 60 above 58 frames a second, else 30.
    static int ChosenTarget(const FrameRateMeter& meter);

private:
    void OnStart() override;
    Engine::Routine Coroutine_InitializationCheck();
    Engine::Routine Coroutine_BenchmarkCoroutine(int qualityLevel);
    static void Finish(int qualityLevel, int target);

    PlayerShipDataHolder _BenchmarkShip;
    std::vector<FleetConfigurationDataHolder> _Fleets;
};

} // namespace Quorvex
