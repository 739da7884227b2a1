#include "tools/drive/Pupil.h"

#include "core/framework/PersonalUtility.h"
#include "core/loading/LoadingScreen.h"
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "progression/tutorial/overlays/TutorialCallout.h"
#include "progression/tutorial/overlays/TutorialHighlight.h"
#include "progression/tutorial/overlays/TutorialMarkers.h"
#include "tools/drive/CommandTable.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Failure.h"

namespace Quorvex::Drive {
namespace {

/// Lists slide in, and hints with them.
constexpr float SecondsToRead = 0.4f;

const TutorialCallout* ShownCallout() {
    if (LoadingScreen::Instance && LoadingScreen::Instance->GetObject().IsActive()) {
        return nullptr;
    }
    const auto callouts = PersonalUtility::FindComponentsInScene<TutorialCallout>();
    const auto shown = std::ranges::find_if(callouts, [](const auto* callout) { return callout->Shown().IsActive(); });
    return shown == callouts.end() ? nullptr : *shown;
}

/// Of something on an overlay, in the form of a target.
std::string PointOf(const Engine::Transform& place) {
    return fmt::format("{:.0f},{:.0f}", place.Position().x, Engine::Screen::Height() - place.Position().y);
}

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
    game.Wait(SecondsToRead);
    const TutorialCallout* callout = ShownCallout();
    if (callout == nullptr) {
        throw Failure("no hint shows");
    }
    if (const auto* hand = callout->Shown().GetInChildren<TutorialDragAnimation>()) {
        game.Drag(PointOf(*hand->StartPoint), PointOf(*hand->EndPoint));
    } else if (callout->Shown().FindDescendant("HintNext") != nullptr) {
        game.Tap("HintNext");
    } else {
        game.Tap(PointOf(callout->Frame().GetTransform()));
    }
}

void AddTutorialCommands(CommandTable& table) {
    table.Add("follow-hint TEXT", "waits for the tutorial's hint with these words, and does what it shows",
              FollowNamedHint);
}

} // namespace Quorvex::Drive
