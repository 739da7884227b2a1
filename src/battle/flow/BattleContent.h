#pragma once

#include "base/JsonFields.h"
#include "base/Vector.h"

#include <string>
#include <vector>

namespace Quorvex {

class ContentReader;
struct GameContent;

/// What content/battles.json says of the battle scenes. Ships and fleets are those of catalogue/bots.json.
struct BattleContent {
    struct SpeedStep {
        float Value = 1.0f;
        std::string Icon;

        JSON_FIELDS(Value, Icon)
    };

    struct Speech {
        std::string Name;
        /// An asset id.
        std::string Icon;
        std::string Line;

        JSON_FIELDS(Name, Icon, Line)
    };

    struct TutorialScene {
        std::string PlayerFleet;
        std::string EnemyFleet;
        std::vector<Speech> InitialDialog;
        std::vector<Speech> EndingDialog;

        JSON_FIELDS(PlayerFleet, EnemyFleet, InitialDialog, EndingDialog)
    };

    struct BenchmarkScene {
        std::string Ship;
        std::vector<std::string> Fleets;

        JSON_FIELDS(Ship, Fleets)
    };

    /// A content loader: reads and checks the file, for `Get`.
    static void Load(ContentReader& reader, GameContent& content);
    static const BattleContent& Get();

    /// From the middle of the battle to the centre of each fleet's grid.
    float SpawnDistance = 0.0f;
    /// The size in the battle of one cell of that grid; wider cells keep big fleets from bunching.
    Vector3 SpawnScale{1.0f};
    /// The edge lengths of the space in which ships stay.
    Vector3 Bounds{0.0f};
    std::vector<SpeedStep> FastForward;
    TutorialScene Tutorial;
    BenchmarkScene Benchmark;

    JSON_FIELDS(SpawnDistance, SpawnScale, Bounds, FastForward, Tutorial, Benchmark)
};

} // namespace Quorvex
