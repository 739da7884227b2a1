#include "battle/flow/BattleContent.h"

#include "data/GameContent.h"
#include "data/records/ContentReader.h"
#include "engine/scene/PerRun.h"

namespace Quorvex {
namespace {

Engine::PerRun<BattleContent> Loaded;

const FleetConfigurationData* RequireFleet(ContentReader& reader, const GameContent& content, std::string_view entry,
                                           const std::string& name) {
    const FleetConfigurationDataHolder* holder = content.FindBotFleet(name);
    const bool found = holder != nullptr && !holder->fleetConfiguration.ShipsList.empty();
    return reader.Require(found, entry, "there is no fleet \"{}\" with ships", name) ? &holder->fleetConfiguration
                                                                                     : nullptr;
}

void CheckBenchmark(ContentReader& reader, const GameContent& content, const BattleContent::BenchmarkScene& scene) {
    reader.Require(scene.Fleets.size() == 2, "Benchmark", "needs two fleets");
    const auto isBenchmarkShip = [&](const ShipInFleetData& entry) { return entry.ShipDataUniqueID == scene.Ship; };
    for (const std::string& name : scene.Fleets) {
        if (const FleetConfigurationData* fleet = RequireFleet(reader, content, "Benchmark", name)) {
            reader.Require(std::ranges::all_of(fleet->ShipsList, isBenchmarkShip), "Benchmark",
                           "\"{}\" may hold only the ship \"{}\"", name, scene.Ship);
        }
    }
}

} // namespace

void BattleContent::Load(ContentReader& reader, GameContent& content) {
    BattleContent file;
    if (!reader.Read("battles.json", file)) {
        return;
    }
    reader.Require(file.SpawnDistance > 0.0f && file.Bounds.z > 2.0f * file.SpawnDistance, "SpawnDistance",
                   "must be above 0 and within the bounds");
    const auto runs = [](const SpeedStep& step) { return step.Value > 0.0f; };
    reader.Require(!file.FastForward.empty() && std::ranges::all_of(file.FastForward, runs), "FastForward",
                   "needs steps above 0");
    RequireFleet(reader, content, "Tutorial", file.Tutorial.PlayerFleet);
    RequireFleet(reader, content, "Tutorial", file.Tutorial.EnemyFleet);
    reader.Require(!file.Tutorial.InitialDialog.empty() && !file.Tutorial.EndingDialog.empty(), "Tutorial",
                   "each dialog needs a line");
    CheckBenchmark(reader, content, file.Benchmark);
    *Loaded = std::move(file);
}

const BattleContent& BattleContent::Get() {
    return *Loaded;
}

} // namespace Quorvex
