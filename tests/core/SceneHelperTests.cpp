/*
 * Checks small helpers used by individual scenes: the update notice, two kinds of button, the door
 * that drives the loading overlay, and the splash fallback that moves on after a delay. Each is
 * built directly in code and then driven by a tap script, by direct calls or by passing time.
 * Results are read from captured variables, active flags and load counts.
 */
#include "core/display/OutlineToggleButton.h"
#include "core/loading/LoadingDoor.h"
#include "core/navigation/ButtonStateChange.h"
#include "core/startup/MajorUpdatePanel.h"
#include "core/startup/SplashScreenManager.h"
#include "core/ui/Kit.h"
#include "data/PrefsManager.h"
#include "tests/support/CoreTest.h"

namespace Quorvex {
namespace {

using SceneHelpers = CoreTest;

TEST_F(SceneHelpers, TheUpdateNoticeRunsItsActionAfterItHasClosed) {
    MajorUpdatePanel& panel = MajorUpdatePanel::Build(Kit::Screen("Screen").GetObject());
    // Stays empty if the action never runs, which the check also rejects; false means it ran with
    // the panel already gone.
    std::optional<bool> shownAtClose;
    panel.Open("News", "More ships.", [&] { shownAtClose = panel.IsLive(); });
    Play("wait-text \"More ships.\"\n tap Continue");
    EXPECT_EQ(shownAtClose, false);
}

TEST_F(SceneHelpers, TheOutlineButtonAppliesTheStoredChoiceAndFlipsIt) {
    std::vector<bool> applied;
    Links().EnableOutlines.AddUnowned([&](bool outlines) { applied.push_back(outlines); });
    Engine::Object& button = Kit::Panel(Kit::Screen("Screen"), "Outlines").GetObject();
    Engine::Object& off = button.AddChild("Off");
    button.Add<OutlineToggleButton>(off, button.AddChild("On"));
    Play("tap Outlines");
    // The first entry is the stored choice being applied when the button starts, the second the
    // flip caused by the tap.
    EXPECT_EQ(applied, std::vector({true, false}));
    EXPECT_FALSE(PrefsManager::GetOutlines());
    EXPECT_TRUE(off.IsActive());
}

TEST_F(SceneHelpers, AButtonShowsTheFaceOfItsState) {
    ThemedButton& button = Kit::Card(Kit::Screen("Screen"), "Buy", {200, 100});
    Engine::Object& active = button.GetObject().AddChild("Active");
    Engine::Object& inactive = button.GetObject().AddChild("Inactive");
    auto& faces = button.GetObject().Add<ButtonStateChange>(active, inactive);
    EXPECT_FALSE(inactive.IsActive());
    // Goes through the component, which has to pass the state on to the button as well as swap the
    // two faces.
    faces.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable() || active.IsActive());
    EXPECT_TRUE(inactive.IsActive());
}

TEST_F(SceneHelpers, ADoorAnimationCanDriveTheOverlayAndAFallbackMovesOnByItself) {
    auto& door = Engine::Object::Create("Door").Add<LoadingDoor>(*LoadingScreen::Instance);
    int actions = 0;
    LoadingScreen::Instance->Show(0.0f, [&] { ++actions; }, false);
    // The door's callbacks take the overlay through its end in stages: the action runs once, then
    // the spinner goes, then the overlay itself.
    door.AnimationCallback_StartLoadingFinish();
    Game().Wait(1.0f);
    EXPECT_EQ(actions, 1);
    const Engine::Object& spinner = *LoadingScreen::Instance->GetObject().FindDescendant("Spinner");
    EXPECT_TRUE(spinner.IsActive());
    door.AnimationCallback_DeactivateElements();
    EXPECT_FALSE(spinner.IsActive());
    door.AnimationCallback_DeactivateLoading();
    EXPECT_FALSE(LoadingScreen::Instance->IsLive());

    CountLoads("Next");
    auto& fallback = Engine::Object::Create("Fallback").Add<SplashScreenManager>();
    fallback.nextSceneName = "Next";
    fallback.loadSceneBackupDelay = 1.0f;
    // The two waits enclose the delay of 1 second: nothing at 0.9, one load by 1.1.
    Game().Wait(0.9f);
    EXPECT_EQ(Loads["Next"], 0);
    Game().Wait(0.2f);
    EXPECT_EQ(Loads["Next"], 1);
}

} // namespace
} // namespace Quorvex
