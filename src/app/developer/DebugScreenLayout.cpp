/*
 * Builds the developer console: a button that opens it, a dialog with the scrolling log, and a
 * column of cheats beside it. The DebugScreen component sits on the canvas, not in the dialog, and
 * gets the list's content and a line template, from which it makes a text per message. Opening and
 * closing only switch the dialog's root object on and off.
 */
#include "app/developer/DebugScreen.h"

#include "app/developer/CheatCodes.h"
#include "core/ui/Kit.h"
#include "core/ui/dialogs/Prompt.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;

constexpr float ButtonsWidth = 400.0f;
/// Left of the middle of the top edge: in the top bar's gap between the player and the counters, and in battle
/// between the pause buttons and the clock, which keeps the corners free for the screens' own controls.
constexpr Vector2 OpenButtonPlace = {-410.0f, -12.0f};

// Makes an empty line, whose text and colour ShowMessage sets. Tags are off so that a logged
// message with markup in it is shown as it was written.
Engine::Text& BuildLine(Object& object) {
    return Engine::RectOf(object).Add<Engine::Text>("", Engine::TextStyle{.Size = 24.0f, .Tags = false});
}

// Deletes nothing itself: the cheat is handed to the prompt as its callback. Where no prompt is
// live, the button therefore has no effect beyond closing the console.
void AskToDeleteAllData() {
    if (Prompt::Instance) {
        Prompt::Instance->Show("Delete all data?", "The preferences, the files and the player on the backend.",
                               CheatCodes::DeleteAllData);
    }
}

/// Each closes the console, so that its effect is seen.
void Cheat(ThemedButton& button, Object& console, void (*cheat)()) {
    // The console is both what the handler switches off and the owner it is registered with. It is
    // hidden before the cheat runs, so a prompt or a battle's end is not covered by it.
    button.OnClick.Add(console, [&console, cheat] {
        console.SetActive(false);
        cheat();
    });
}

void BuildCheats(Kit::Parent column, Object& console) {
    constexpr ButtonStyle Secondary = ButtonStyle::Secondary;
    Cheat(Kit::Button(column, "WinBattle", "Win battle", Secondary), console, CheatCodes::WinBattle);
    // Cheat takes a plain function pointer without arguments; a lambda that captures nothing
    // converts to one and can supply the amount.
    Cheat(Kit::Button(column, "IncreaseLevel", "Raise level", Secondary), console,
          [] { CheatCodes::IncreaseLevel(1); });
    Cheat(Kit::Button(column, "UnlockAllResearch", "All research", Secondary), console, CheatCodes::UnlockAllResearch);
    Cheat(Kit::Button(column, "FillEnergy", "Fill energy", Secondary), console, CheatCodes::FillEnergy);
    Cheat(Kit::Button(column, "DeleteAllData", "Delete all data", ButtonStyle::Danger), console, AskToDeleteAllData);
}

} // namespace

DebugScreen& DebugScreen::Build() {
    const Engine::BuildScope scope;
    Engine::RectTransform& canvas = Kit::Screen("DebugScreen", Theme::Order::Developer);
    auto& screen = canvas.Add<DebugScreen>();

    ThemedButton& open = Kit::IconButton(canvas, "OpenConsole", "console");
    // Placed on the canvas and not inside the dialog, so it is still there to press while the
    // console is switched off.
    open.GetRect().Place(Anchor::Top, OpenButtonPlace, Vector2(Theme::SmallControl));
    const Kit::Dialog dialog =
        Kit::Modal(canvas, "Console", "Developer console", {1792, 952}, Theme::Order::Developer + 1);
    Object& console = dialog.Root;
    open.OnClick.Add(console, [&console] { console.SetActive(true); });
    dialog.Close.OnClick.Add(console, [&console] { console.SetActive(false); });

    Engine::Shape& well = Kit::Panel(dialog.Body, "Well", PanelStyle::Inset);
    // The inset of 400 plus the padding leaves room for the column of that width docked at the
    // right; both use ButtonsWidth and so stay in step.
    well.GetRect().Stretch({0.0f, 0.0f, ButtonsWidth + Theme::Padding, 0.0f});
    const Kit::List log = Kit::ScrollList(well, "Log", Engine::ScrollAxes::Vertical, 4.0f);
    log.GetRect().Stretch(Theme::Gap);
    // Both this and the template must be set before the first message is shown, as ShowMessage
    // instantiates the one inside the other.
    screen.content = log.Content.GetObject();
    screen.textPrefab = {"Line", BuildLine};

    Engine::RectTransform& buttons = Kit::Column(dialog.Body, "Cheats").DockRight(ButtonsWidth);
    BuildCheats(buttons, console);
    // Sets "Clear log" apart from the cheats. Unlike them, it leaves the console open.
    Kit::Spacer(buttons);
    Kit::Button(buttons, "ClearLog", "Clear log").OnClick.Add(&screen, &DebugScreen::ClearLog_Button);
    return screen;
}

} // namespace Quorvex
