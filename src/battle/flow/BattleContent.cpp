/*
 * Reads battles.json into a local value, checks it, and moves it to the place from which `Get`
 * serves it. The checks report through the reader, and `Load` does not look at their results
 * before it stores the value. Fleets and ships are looked up in `GameContent`, so the bots'
 * records must be there before `Load` runs.
 */
#include "battle/flow/BattleContent.h"

#include "data/GameContent.h"
#include "data/records/ContentReader.h"
#include "engine/scene/PerRun.h"

namespace Quorvex {
namespace {

Engine::PerRun<BattleContent> Loaded;

const FleetConfigurationData* RequireFleet(ContentReader& reader, const GameContent& content, std::string_view entry,
                                           const std::string& name) {
    // A fleet without ships counts as missing. The holder may be null, so its address is used only
    // once the requirement has held.
    const FleetConfigurationDataHolder* holder = content.FindBotFleet(name);
    const bool found = holder != nullptr && !holder->fleetConfiguration.ShipsList.empty();
    return reader.Require(found, entry, "there is no fleet \"{}\" with ships", name) ? &holder->fleetConfiguration
                                                                                     : nullptr;
}

bool CarriesFighters(const GameContent& content, const PlayerShipData& build) {
    return std::ranges::any_of(build.AssignedComponentIntegerIDs, [&](int id) {
        const ShipComponentData* component = content.FindComponent(id);
        const auto has = [component](Stats stat) { return component->GetStat(stat) > 0; };
        // The null test has to come first, because `has` reads the component; an id that is not in
        // the content simply counts as no fighter bay.
        return component &&
               (has(Stats::FighterBallisticDps) || has(Stats::FighterEnergyDps) || has(Stats::FighterMissilesDps));
    });
}

void CheckTutorialFleets(ContentReader& reader, const GameContent& content, const std::string& playerFleet,
                         const std::string& enemyFleet) {
    const FleetConfigurationData* player = RequireFleet(reader, content, "Tutorial", playerFleet);
    const FleetConfigurationData* enemy = RequireFleet(reader, content, "Tutorial", enemyFleet);
    // `RequireFleet` has already reported what is missing, and the rest needs both fleets.
    if (!player || !enemy) {
        return;
    }
    reader.Require(player->ShipsList.size() >= 2, "Tutorial", "the player needs two ships or more");
    for (const auto& build : content.BotShips) {
        const auto isIn = [&](const FleetConfigurationData& fleet) {
            return std::ranges::count(fleet.ShipsList, build->UniqueID, &ShipInFleetData::ShipDataUniqueID) > 0;
        };
        // Only builds that one of the two fleets uses are checked; other bots may carry fighters.
        // The loop runs over builds, so one that stands in both fleets is reported once.
        if (isIn(*player) || isIn(*enemy)) {
            reader.Require(!CarriesFighters(content, *build), "Tutorial", "\"{}\" may carry no fighter bay",
                           build->UniqueID);
        }
    }
}

void CheckBenchmark(ContentReader& reader, const GameContent& content, const BattleContent::BenchmarkScene& scene) {
    reader.Require(scene.Fleets.size() == 2, "Benchmark", "needs two fleets");
    const auto isBenchmarkShip = [&](const ShipInFleetData& entry) { return entry.ShipDataUniqueID == scene.Ship; };
    // Each named fleet is checked even when their number is wrong, so one load shows all the
    // mistakes.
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
    // When reading fails, the value stored before stays untouched.
    if (!reader.Read("battles.json", file)) {
        return;
    }
    // Fleets stand on both sides of the middle, so the depth must exceed twice the distance: a
    // `SpawnDistance` of 30 needs a `Bounds.z` above 60, and exactly 60 fails.
    reader.Require(file.SpawnDistance > 0.0f && file.Bounds.z > 2.0f * file.SpawnDistance, "SpawnDistance",
                   "must be above 0 and within the bounds");
    // Holds for each axis by itself: {2, 0.9, 2} fails.
    reader.Require(glm::all(glm::greaterThanEqual(file.SpawnScale, Vector3(1.0f))), "SpawnScale",
                   "must be at least 1, or ships would overlap");
    const auto runs = [](const SpeedStep& step) { return step.Value > 0.0f; };
    // Emptiness needs its own test, since `all_of` is true for an empty list.
    reader.Require(!file.FastForward.empty() && std::ranges::all_of(file.FastForward, runs), "FastForward",
                   "needs steps above 0");
    CheckTutorialFleets(reader, content, file.Tutorial.PlayerFleet, file.Tutorial.EnemyFleet);
    reader.Require(!file.Tutorial.InitialDialog.empty() && !file.Tutorial.EndingDialog.empty(), "Tutorial",
                   "each dialog needs a line");
    CheckBenchmark(reader, content, file.Benchmark);
    *Loaded = std::move(file);
}

const BattleContent& BattleContent::Get() {
    return *Loaded;
}

} // namespace Quorvex
