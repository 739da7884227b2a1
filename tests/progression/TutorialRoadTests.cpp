/*
 * Walks the tutorial as a player would and checks the overlays that guide it. The road tests read
 * the current hint, follow it or deliberately do something else, and then look at the next hint
 * and at the saved player data. The overlay tests build a frame or a callout on a bare screen and
 * move, cover or destroy what it points at. Layout and visibility settle over frames, so each
 * change is followed by a step or a wait before it is checked.
 */
#include "data/PrefsManager.h"
#include "engine/input/Screen.h"
#include "progression/tutorial/hints/HintKit.h"
#include "progression/tutorial/overlays/TutorialCallout.h"
#include "progression/tutorial/overlays/TutorialHighlight.h"
#include "tests/support/OnlineTest.h"
#include "tools/drive/Pupil.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>
#include <set>

namespace Quorvex {
namespace {

namespace Pupil = Drive::Pupil;
using testing::HasSubstr;

class TutorialRoad : public OnlineTest {
protected:
    void ReachHome() {
        Start();
        Play("include common/tutorial-battle.journey");
    }

    static bool Says(const std::string& hint, std::string_view words) { return hint.find(words) != std::string::npos; }
};

TEST_F(TutorialRoad, QuittingAtAnyHintNeverStrandsThePlayer) {
    constexpr int MostSteps = 200;
    Start();
    Play("tap English\n tap Header/Close\n tap NewPlayer\n wait-scene TutorialStartScene\n tap DialogNext");
    // Even before the first hint, a restart has to lead back into the tutorial's start scene.
    Game().Restart();
    Play("wait-scene TutorialStartScene");

    std::set<std::string> quitAt;
    std::string hint;
    // Each hint is quit at once and followed the next time: its first sighting restarts the game,
    // its second moves on. One hint thus costs at least two steps, so 200 steps cover at most 100
    // different hints. The last hint is also quit once before the loop ends.
    for (int step = 0; step < MostSteps; ++step) {
        hint = Pupil::AwaitHint(Game());
        if (quitAt.insert(hint).second) {
            Game().Restart();
        } else if (Says(hint, "Open the map")) {
            break;
        } else {
            Pupil::FollowHint(Game());
        }
    }

    EXPECT_THAT(hint, HasSubstr("Open the map"));
    // These hints must turn up among those where the game was quit, or the walk has skipped part
    // of the road.
    for (const char* detour : {"still empty", "Edit the new ship", "needs its place", "Unlock a component"}) {
        EXPECT_THAT(quitAt, testing::Contains(HasSubstr(detour)));
    }
    const PlayerDataPublic& player = *Records().PlayerDataPublic;
    EXPECT_EQ(player.Level, 3);
    EXPECT_EQ(player.PlayerFleeets.front()->ShipsList.size(), 3U);
    ASSERT_EQ(player.PlayerShips.size(), 3U);
    // The newest ship must have no empty slot left, so the restarts have not lost any fitted
    // component.
    EXPECT_THAT(player.PlayerShips.back()->AssignedComponentIntegerIDs, testing::Each(testing::Ne(EmptySlot)));
}

TEST_F(TutorialRoad, StrayTapsAndDropsLeadNowhere) {
    ReachHome();
    Play("follow-hints-until \"add a reactor\"");
    // The hint leaves these controls on screen but out of reach, so a stray tap cannot leave the
    // step.
    for (const char* covered : {"Back", "Upgrade", "AutoEquip", "WeaponSlot"}) {
        EXPECT_FALSE(Drive::Sight::Reach(covered)) << covered;
    }

    // A drop on another slot does not count, and what it fitted cannot spoil the save.
    Play("follow-hint \"add a reactor\"\n wait 1");
    // Turns a target into the "x,y" text that Drag takes. Sight measures y from the bottom and
    // Drag from the top, so on a screen 1080 high a y of 200 becomes 880. The target must be
    // findable, as the result is dereferenced unchecked.
    const auto point = [](std::string_view target) {
        const Vector2 place = *Drive::Sight::Find(target);
        return fmt::format("{:.0f},{:.0f}", place.x, Engine::Screen::Height() - place.y);
    };
    Game().Drag(point("Fission Reactor"), point("UtilitySlot#4"));
    EXPECT_THAT(Pupil::AwaitHint(Game()), HasSubstr("Drag the reactor"));

    // The shade passes nothing on to the card, and the sell button does not yet sell.
    Play("follow-hints-until \"onto the grid\"");
    Game().Drag("50%,90%", "60%,70%");
    Game().Drag(point("ShipCard#3"), point("Sell"));
    EXPECT_THAT(Pupil::AwaitHint(Game()), HasSubstr("onto the grid"));
    // Still three ships: the drop on the sell button has sold nothing.
    EXPECT_EQ(Records().PlayerDataPublic->PlayerShips.size(), 3U);

    // The gift waits for the first real battle.
    Play("follow-hints-until \"Attack now\"");
    EXPECT_FALSE(PrefsManager::GetFinishedTutorial());
    Play("follow-hint Attack\n tap BattleButton\n repeat 2 tap FastForwardButton\n wait-for ReturnButton 120");
    EXPECT_TRUE(PrefsManager::GetFinishedTutorial());
}

TEST_F(TutorialRoad, AFrameFollowsItsTargetAndBlocksOnlyWhileThatExists) {
    StartWithManagers();
    Engine::RectTransform& screen = Kit::Screen("Screen");
    Kit::Button(screen, "Other", "Next").GetRect().Place(Engine::Anchor::TopLeft, {}, {200, 80});
    Engine::RectTransform& target = Kit::Button(screen, "Target", "Next").GetRect();
    TutorialHighlight& frame = HintKit::Frame(screen, nullptr, Shade::Blocking, {20, 10});
    Game().Step(5);
    // A blocking frame without a target must not block, or nothing on the screen could be tapped.
    EXPECT_TRUE(Drive::Sight::Reach("Other"));

    frame.HighlightedObj = target;
    frame.Configure();
    target.Place(Engine::Anchor::BottomRight, {-50, 60}, {300, 100});
    Game().Step(3);
    EXPECT_FALSE(Drive::Sight::Reach("Other"));
    EXPECT_TRUE(Drive::Sight::Reach("Target"));
    // The padding is added once per axis, not once per side: 300 + 20 by 100 + 10.
    EXPECT_EQ(Engine::RectOf(frame).Size(), Vector2(320, 110));
    EXPECT_LT(glm::distance(Engine::RectOf(frame).WorldCenter(), target.WorldCenter()), 0.01f);

    // Losing the target has to lift the shade again, otherwise the player would be locked in with
    // nothing left to tap.
    target.GetObject().Destroy();
    Game().Step(2);
    EXPECT_TRUE(Drive::Sight::Reach("Other"));
}

TEST_F(TutorialRoad, ABubbleKeepsClearOfItsTargetAndTheMainButtonAndStepsAsideForAPanel) {
    StartWithManagers();
    Engine::RectTransform& screen = Kit::Screen("Screen");
    Engine::RectTransform& target = Kit::Button(screen, "Target", "Next").GetRect();
    target.Place(Engine::Anchor::Bottom, {0, 120}, {320, 88});
    // Just where the bubble was asked to go.
    Engine::RectTransform& main = Kit::Button(screen, "Main", "Next", ButtonStyle::Primary).GetRect();
    main.Place(Engine::Anchor::Bottom, {0, 340}, {320, 88});
    Engine::RectTransform& hint = Kit::Box(screen, "Hint");
    const TutorialCallout& callout =
        TutorialCallout::Build(HintKit::Frame(hint, &target, Shade::None), Engine::Anchor::Top, "Next");
    Game().Wait(0.6f);
    // Measured anew at each call, since the bubble may move between checks.
    const auto bubble = [&callout] { return callout.Bubble().ScreenRect(); };
    ASSERT_TRUE(callout.Shown().IsActive());
    EXPECT_FALSE(bubble().Overlaps(main.ScreenRect()));
    EXPECT_FALSE(bubble().Overlaps(Engine::RectOf(callout.Frame()).ScreenRect()));

    // A panel round the target leaves no free place, and a hint that blocks nothing gives way until it closes.
    Engine::Shape& panel = Kit::Panel(screen, "Panel");
    panel.GetRect().Place(Engine::Anchor::Bottom, {0, 40}, {1300, 560});
    Game().Wait(0.6f);
    EXPECT_FALSE(callout.Shown().IsActive());
    panel.GetObject().Destroy();
    Game().Wait(0.6f);
    EXPECT_TRUE(callout.Shown().IsActive());
}

} // namespace
} // namespace Quorvex
