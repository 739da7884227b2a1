/*
 * Loads the map scene and plays press, move and release gestures to see which star system, if any,
 * reports a click.
 */
#include "progression/map/MapSceneManager.h"
#include "progression/map/MapStarSystem.h"
#include "tests/support/HomeTest.h"

namespace Quorvex {
namespace {

class StarMap : public HomeTest {};

TEST_F(StarMap, OnlyAShortTapClicksTheSystemUnderItsRelease) {
    Engine::Scenes::Get().LoadNow(SceneNames::Map);
    Game().Step(2);
    std::string clicked;
    for (MapStarSystem* system : All<MapStarSystem>()) {
        // The scene manager's own listener is taken off, so a click is only recorded here and the
        // map stays as it is for the next gesture.
        system->OnClick.Remove(All<MapSceneManager>().front());
        system->OnClick.Add(*system, [&clicked, system] { clicked += system->GetObject().Name(); });
    }
    // A hold of 0.1 clicks and one of 0.4 does not. A press that starts on a system counts for the
    // system under the release, but one that starts elsewhere never counts.
    const std::pair<const char*, const char*> cases[] = {
        {"press ArenaSystem\n wait 0.1", "ArenaSystem"},
        {"press ArenaSystem\n wait 0.4", ""},
        {"press ArenaSystem\n move MissionsSystem 0", "MissionsSystem"},
        {"press ArenaSystem\n move ArenaButton 0", ""},
        {"press 50%,15%\n move ArenaSystem 0", ""},
    };
    for (const auto& [gesture, expected] : cases) {
        clicked.clear();
        Play(fmt::format("{}\n release\n wait 0.5", gesture));
        EXPECT_EQ(clicked, expected) << gesture;
    }
}

} // namespace
} // namespace Quorvex
