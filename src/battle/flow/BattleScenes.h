#pragma once

namespace Quorvex {

/// "World_Random", in which `PersistentData::GameModeObject` is fought.
void BuildBattleScene();
/// "TutorialStartScene".
void BuildTutorialScene();
/// "BenchmarkWorld", which is added to the splash scene.
void BuildBenchmarkScene();

} // namespace Quorvex
