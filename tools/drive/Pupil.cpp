/*
 * Plays the tutorial by looking at the screen, as a player would. `ShownCallout` decides whether a
 * hint can be seen at all; reading and following both rest on it. `AwaitHint` alternates between
 * looking for a hint and tapping whatever leads towards the next one, and the two commands combine
 * it with `FollowHint`. Nothing is remembered between calls: the scene is searched anew each time.
 */
#include "tools/drive/Pupil.h"

#include "core/framework/PersonalUtility.h"
#include "core/loading/LoadingScreen.h"
#include "core/ui/Kit.h"
#include "engine/input/Screen.h"
#include "progression/tutorial/overlays/TutorialCallout.h"
#include "progression/tutorial/overlays/TutorialHighlight.h"
#include "progression/tutorial/overlays/TutorialMarkers.h"
#include "tools/drive/CommandTable.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Sight.h"

namespace Quorvex::Drive {
namespace {

/// Lists slide in, and hints with them.
constexpr float SecondsToRead = 0.4f;

bool IsLoading() {
    return LoadingScreen::Instance && LoadingScreen::Instance->GetObject().IsActive();
}

/// A popup dims the whole screen, so any corner tells.
bool IsPopupOpen() {
    // Climbs from the topmost object in the corner to the nearest canvas that has a sort order of
    // its own; canvases without one are passed over. That canvas alone decides, and if nothing is
    // hit there is no popup.
    for (const Engine::Object* at = Engine::EventSystem::TopHit(Vector2(1.0f)); at != nullptr; at = at->Parent()) {
        if (const auto* canvas = at->Get<Engine::Canvas>(); canvas != nullptr && canvas->SortOrder()) {
            return *canvas->SortOrder() >= Theme::Order::Popup;
        }
    }
    return false;
}

// Null also while a loading screen or a popup lies over the callout, so callers treat a covered
// hint as no hint and do not tap through the cover.
const TutorialCallout* ShownCallout() {
    if (IsLoading() || IsPopupOpen()) {
        return nullptr;
    }
    const auto callouts = PersonalUtility::FindComponentsInScene<TutorialCallout>();
    const auto shown = std::ranges::find_if(callouts, [](const auto* callout) { return callout->Shown().IsActive(); });
    return shown == callouts.end() ? nullptr : *shown;
}

/// In the form of a target.
std::string PointOf(Vector2 screenPoint) {
    // Screen points count from the bottom and targets from the top: on a screen 1080 high, (100,
    // 200) becomes `100,880`.
    return fmt::format("{:.0f},{:.0f}", screenPoint.x, Engine::Screen::Height() - screenPoint.y);
}

std::string PointOf(const Engine::Transform& onOverlay) {
    return PointOf(Vector2(onOverlay.Position()));
}

// Presses at most one of these controls per call, the earlier names first, and returns so that the
// caller can look for a hint again. `Reach` is asked first, which passes over controls that are
// missing, covered or disabled.
void TapWhatLeadsOn(DrivenGame& game) {
    constexpr int FastForwardSteps = 2;
    for (const std::string_view control : {"DialogNext", "DialogClose", "ReturnButton", "BattleButton"}) {
        if (Sight::Reach(control) && game.TryTap(control, 1.0f)) {
            // Only the battle button enters this loop: once the battle is started, its speed
            // button is tapped twice.
            for (int step = 0; control == "BattleButton" && step < FastForwardSteps; ++step) {
                game.Tap("FastForwardButton");
            }
            return;
        }
    }
    // A popup's main button is its last; one without buttons takes a tap anywhere.
    if (!IsLoading() && IsPopupOpen()) {
        const std::vector<Vector2> controls = Sight::ReachableControls();
        game.Tap(controls.empty() ? "50%,50%" : PointOf(controls.back()));
    }
}

void FollowHintsUntil(const Call& call) {
    constexpr int MostHints = 20;
    // The hint that has the words is read but not followed. Twenty others may be followed before
    // it; if the twenty-first reading does not match either, the command fails.
    for (int count = 0; Pupil::AwaitHint(call.Game).find(call.Text(0)) == std::string::npos; ++count) {
        if (count == MostHints) {
            throw Failure("{} hints did not lead to the hint {}", MostHints, call.Text(0));
        }
        Pupil::FollowHint(call.Game);
    }
}

// Only waits, and taps nothing on the way, unlike `FollowHintsUntil`. Use it where the hint comes
// by itself.
void FollowNamedHint(const Call& call) {
    const std::string& part = call.Text(0);
    call.Game.WaitUntil([&part] { return Pupil::ReadHint().find(part) != std::string::npos; }, "the hint " + part);
    Pupil::FollowHint(call.Game);
}

} // namespace

std::string Pupil::ReadHint() {
    const TutorialCallout* callout = ShownCallout();
    return callout == nullptr ? "" : callout->Bubble().GetObject().GetInChildren<Engine::Text>()->ShownText();
}

void Pupil::FollowHint(DrivenGame& game) {
    if (!TryFollowHint(game)) {
        throw Failure("no hint shows");
    }
}

bool Pupil::TryFollowHint(DrivenGame& game) {
    game.Wait(SecondsToRead);
    // Looked up after the wait, because the game runs on meanwhile and the callout may have moved,
    // changed or gone.
    const TutorialCallout* callout = ShownCallout();
    if (callout == nullptr) {
        return false;
    }
    // The order matters: a hint with a moving hand asks for a drag, whatever else it contains. The
    // frame is tapped only if there is neither a hand nor a button.
    if (const auto* hand = callout->Shown().GetInChildren<TutorialDragAnimation>()) {
        game.Drag(PointOf(*hand->StartPoint), PointOf(*hand->EndPoint));
    } else if (callout->Shown().FindDescendant("HintNext") != nullptr) {
        game.Tap("HintNext");
    } else {
        game.Tap(PointOf(callout->Frame().GetTransform()));
    }
    return true;
}

std::string Pupil::AwaitHint(DrivenGame& game) {
    constexpr float Glance = 0.5f;
    constexpr float LongestBattle = 240.0f;
    // At half a second a glance this makes at most 480 looks. Time spent in taps is not counted.
    // Waiting before the first look gives a hint that was just followed a moment to go away.
    for (float waited = 0.0f; waited < LongestBattle; waited += Glance) {
        game.Wait(Glance);
        if (std::string hint = ReadHint(); !hint.empty()) {
            return hint;
        }
        TapWhatLeadsOn(game);
    }
    throw Failure("no hint came");
}

void AddTutorialCommands(CommandTable& table) {
    table.Add("follow-hints-until TEXT", "follows hints, through battles and popups, until one has these words",
              FollowHintsUntil);
    table.Add("follow-hint TEXT", "waits for the tutorial's hint with these words, and does what it shows",
              FollowNamedHint);
}

} // namespace Quorvex::Drive
