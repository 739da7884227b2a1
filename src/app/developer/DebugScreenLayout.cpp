#include "app/developer/DebugScreen.h"

#include "app/developer/CheatCodes.h"
#include "core/ui/Kit.h"
#include "core/ui/dialogs/Prompt.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;

constexpr float ButtonsWidth = 400.0f;

Engine::Text& BuildLine(Object& object) {
    return Engine::RectOf(object).Add<Engine::Text>("", Engine::TextStyle{.Size = 24.0f, .Tags = false});
}

void AskToDeleteAllData() {
    if (Prompt::Instance) {
        Prompt::Instance->Show("Delete all data?", "The preferences, the files and the player on the backend.",
                               CheatCodes::DeleteAllData);
    }
}

/// Each closes the console, so that its effect is seen.
void BuildCheats(Kit::Parent column, Object& console) {
    const auto add = [&](const char* name, const char* caption, void (*cheat)(), ButtonStyle style) {
        Kit::Button(column, name, caption, style).OnClick.Add(console, [&console, cheat] {
            console.SetActive(false);
            cheat();
        });
    };
    add("WinBattle", "Win battle", CheatCodes::WinBattle, ButtonStyle::Secondary);
    add("IncreaseLevel", "Raise level", [] { CheatCodes::IncreaseLevel(1); }, ButtonStyle::Secondary);
    add("UnlockAllResearch", "All research", CheatCodes::UnlockAllResearch, ButtonStyle::Secondary);
    add("FillEnergy", "Fill energy", CheatCodes::FillEnergy, ButtonStyle::Secondary);
    add("DeleteAllData", "Delete all data", AskToDeleteAllData, ButtonStyle::Danger);
}

} // namespace

DebugScreen& DebugScreen::Build() {
    const Engine::BuildScope scope;
    Engine::RectTransform& canvas = Kit::Screen("DebugScreen", Theme::Order::Developer);
    auto& screen = canvas.Add<DebugScreen>();

    ThemedButton& open = Kit::IconButton(canvas, "OpenConsole", "console");
    open.GetRect().Place(Anchor::BottomLeft, Vector2(Theme::Gap), Vector2(Theme::SmallControl));
    const Kit::Dialog dialog =
        Kit::Modal(canvas, "Console", "Developer console", {1792, 952}, Theme::Order::Developer + 1);
    Object& console = dialog.Root;
    open.OnClick.Add(console, [&console] { console.SetActive(true); });
    dialog.Close.OnClick.Add(console, [&console] { console.SetActive(false); });

    Engine::Shape& well = Kit::Panel(dialog.Body, "Well", PanelStyle::Inset);
    well.GetRect().Stretch({0.0f, 0.0f, ButtonsWidth + Theme::Padding, 0.0f});
    const Kit::List log = Kit::ScrollList(well, "Log", Engine::ScrollAxes::Vertical, 4.0f);
    log.GetRect().Stretch(Theme::Gap);
    screen.content = log.Content.GetObject();
    screen.textPrefab = {"Line", BuildLine};

    Engine::RectTransform& buttons = Kit::Column(dialog.Body, "Cheats").DockRight(ButtonsWidth);
    BuildCheats(buttons, console);
    Kit::Spacer(buttons);
    Kit::Button(buttons, "ClearLog", "Clear log").OnClick.Add(&screen, &DebugScreen::ClearLog_Button);
    return screen;
}

} // namespace Quorvex
