/*
 * Defines the commands that a test script can give to the running game. `AddBasicCommands` enters
 * them into the table in four groups, each with its usage, a help text and a handler. A handler
 * reads its words by position from the `Call`, acts through `call.Game`, looks at the screen
 * through `Sight`, and throws a `Failure` when an expectation is not met. Commands pass values on
 * to later ones through the script's variables.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/CommandTable.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"

#include <regex>
#include <sstream>

namespace Quorvex::Drive {
namespace {

constexpr float WaitLimit = DrivenGame::DefaultWaitLimit;
// Shared by `drag` and `move` when the script gives no time.
constexpr float DragSeconds = 0.4f;

// Waits up to the default limit for the target to have a text, then reads it again. No frame runs
// in between, so the second look finds what the first one did.
std::string TextOf(const Call& call, const std::string& target) {
    call.Game.WaitUntil([&] { return Sight::TextOf(target).Ok(); }, fmt::format("a text in \"{}\"", target));
    return *Sight::TextOf(target);
}

void WaitForNoText(const Call& call) {
    call.Game.WaitUntil([&] { return !Sight::HasText(call.Text(0)); }, fmt::format("\"{}\" to go", call.Text(0)),
                        call.Seconds(1, WaitLimit));
}

void WaitForTarget(const Call& call) {
    // Uses the variant that returns false, so that the failure can give the reason from
    // `Sight::Reach` and not just say that time ran out.
    if (!call.Game.TryWaitUntil([&] { return Sight::Reach(call.Text(0)).Ok(); }, call.Seconds(1, WaitLimit))) {
        throw Failure("{}", Sight::Reach(call.Text(0)).Message());
    }
}

void Hold(const Call& call) {
    // The wait runs frames while the press is down, which is what makes it a long press.
    call.Game.Press(call.Text(0));
    call.Game.Wait(call.Seconds(1));
    call.Game.Release();
}

void PressKeys(const Call& call) {
    std::vector<Engine::Key> keys;
    std::istringstream names(call.Text(0));
    // "LeftControl+A" becomes two names. As the plus sign separates, it cannot stand for a key
    // itself. All names are looked up before any key goes down, so a typing error in the last one
    // presses nothing.
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<Engine::Key> key = Engine::KeyFromName(name);
        if (!key) {
            throw Failure("there is no key \"{}\"", name);
        }
        keys.push_back(*key);
    }
    call.Game.PressKeys(keys);
}

void Resize(const Call& call) {
    const std::optional<Vector2Int> size = ParseSize(call.Text(0));
    if (!size) {
        throw Failure("\"{}\" is no size such as 1280x720", call.Text(0));
    }
    call.Game.Resize(*size);
}

void LoadScene(const Call& call) {
    Engine::Scenes::Get().Load(call.Text(0));
    // `Load` alone does not promise that the scene is there, so this waits for it and the next
    // command finds the new scene.
    call.Game.WaitForScene(call.Text(0));
}

// Without a target it looks once, at this frame, and part of a text is enough: "12" is found in
// "12 energy". With a target it waits until that has some text, but not until the text is right,
// and then the whole must be equal.
void ExpectText(const Call& call) {
    if (!call.Has(1)) {
        if (!Sight::HasText(call.Text(0))) {
            throw Failure("no visible text contains \"{}\"", call.Text(0));
        }
    } else if (const std::string text = TextOf(call, call.Text(1)); text != call.Text(0)) {
        throw Failure("\"{}\" reads \"{}\", not \"{}\"", call.Text(1), text, call.Text(0));
    }
}

// Looks once and does not wait. A text that is still fading needs `wait-no-text` before it.
void ExpectNoText(const Call& call) {
    if (Sight::HasText(call.Text(0))) {
        throw Failure("a visible text contains \"{}\"", call.Text(0));
    }
}

void ExpectOutOfReach(const Call& call) {
    // Passes as well when the target does not exist, so a misspelt name goes unnoticed here.
    if (Sight::Reach(call.Text(0))) {
        throw Failure("\"{}\" can be tapped", call.Text(0));
    }
}

void ExpectTextsFit(const Call&) {
    if (const std::vector<std::string> faults = Sight::FaultyTexts(); !faults.empty()) {
        throw Failure("{}", fmt::join(faults, "\n  "));
    }
}

void ExpectComparison(const Call& call) {
    const std::string& relation = call.Text(1);
    bool holds = false;
    if (relation == "==" || relation == "!=") {
        // One line for both relations: two equal texts give true == true for "==", but true ==
        // false for "!=", which does not hold.
        holds = (call.Text(0) == call.Text(2)) == (relation == "==");
    } else if (relation == "<" || relation == ">") {
        // Takes a copy, since the commas are erased from it. With the comma left in, "1,200" would
        // be read as 1. `std::stod` reads only the leading number, so "12 energy" counts as 12,
        // and it throws its own exception when there is none.
        const auto number = [](std::string text) {
            std::erase(text, ','); // The game groups thousands.
            return std::stod(text);
        };
        holds =
            relation == "<" ? number(call.Text(0)) < number(call.Text(2)) : number(call.Text(0)) > number(call.Text(2));
    } else {
        throw Failure("\"{}\" is not one of == != < >", relation);
    }
    if (!holds) {
        throw Failure("\"{}\" {} \"{}\" does not hold", call.Text(0), relation, call.Text(2));
    }
}

void Capture(const Call& call) {
    std::string text = TextOf(call, call.Text(1));
    if (call.Has(2)) {
        std::smatch match;
        // Searches for the pattern anywhere in the text; it need not match the whole.
        if (!std::regex_search(text, match, std::regex(call.Text(2)))) {
            throw Failure("\"{}\" does not match {}", text, call.Text(2));
        }
        // Prefers the first group. From "Level 12", the pattern "Level ([0-9]+)" takes "12", while
        // "Level [0-9]+" takes everything. Further groups are ignored.
        text = match.str(match.size() > 1 ? 1 : 0);
    }
    // Replaces the variable if it exists already.
    call.Script.GetVariables()[call.Text(0)] = text;
}

void Repeat(const Call& call) {
    for (int turn = call.Integer(0); turn > 0; --turn) {
        // The words start with the count, so the rest is the command: "repeat 3 tap Play" runs
        // "tap Play" three times. Zero or a negative count runs nothing.
        call.Script.RunCommand(call.Words.subspan(1));
    }
}

void AddTimeCommands(CommandTable& table) {
    table.Add("wait SECONDS", "runs frames", [](const Call& call) { call.Game.Wait(call.Seconds(0)); });
    // Here and below, the second argument of `Seconds` is what holds when the script leaves the
    // limit out.
    table.Add("wait-scene NAME [LIMIT]", "until the scene is loaded",
              [](const Call& call) { call.Game.WaitForScene(call.Text(0), call.Seconds(1, WaitLimit)); });
    table.Add("wait-text TEXT [LIMIT]", "until a visible text contains this",
              [](const Call& call) { call.Game.WaitForText(call.Text(0), call.Seconds(1, WaitLimit)); });
    table.Add("wait-no-text TEXT [LIMIT]", "until no visible text contains this", WaitForNoText);
    table.Add("wait-for TARGET [LIMIT]", "until the target could be tapped", WaitForTarget);
    // The limit is word 0 here, as this command has no other argument.
    table.Add("wait-quit [LIMIT]", "until the game has ended itself", [](const Call& call) {
        call.Game.WaitUntil([&] { return call.Game.HasQuit(); }, "the game to quit", call.Seconds(0, WaitLimit));
    });
    table.Add("frame-rate FPS", "changes the fixed step, which starts at 60 a second",
              [](const Call& call) { call.Game.SetFrameRate(call.Integer(0)); });
    table.Add("clock SECONDS", "moves the calendar, the embedded backend's too",
              [](const Call& call) { call.Game.AdvanceClock(call.Number(0)); });
    table.Add("away SECONDS", "loses the focus and regains it that much later",
              [](const Call& call) { call.Game.Away(call.Number(0)); });
    table.Add("restart", "quits, and starts again on the same data folder",
              [](const Call& call) { call.Game.Restart(); });
    table.Add("load-scene NAME", "goes straight to a scene", LoadScene);
}

void AddInputCommands(CommandTable& table) {
    table.Add("tap TARGET", "presses and releases", [](const Call& call) { call.Game.Tap(call.Text(0)); });
    // The result of `TryTap` is dropped on purpose of the command: a target that never appears is
    // no failure. The wait is short because absence is an expected outcome.
    table.Add("tap-if TARGET [LIMIT]", "taps if the target comes within reach in a second, or in LIMIT",
              [](const Call& call) { call.Game.TryTap(call.Text(0), call.Seconds(1, 1.0f)); });
    table.Add("hold TARGET SECONDS", "a long press", Hold);
    table.Add("drag FROM TO [SECONDS]", "presses, moves and releases",
              [](const Call& call) { call.Game.Drag(call.Text(0), call.Text(1), call.Seconds(2, DragSeconds)); });
    table.Add("press TARGET", "presses and stays down", [](const Call& call) { call.Game.Press(call.Text(0)); });
    table.Add("move TARGET [SECONDS]", "moves the mouse, pressed or not",
              [](const Call& call) { call.Game.MoveTo(call.Text(0), call.Seconds(1, DragSeconds)); });
    table.Add("release", "ends a press", [](const Call& call) { call.Game.Release(); });
    table.Add("scroll TARGET NOTCHES", "turns the wheel; negative goes down a list or zooms out",
              [](const Call& call) { call.Game.Scroll(call.Text(0), static_cast<float>(call.Number(1))); });
    table.Add("pinch TARGET FACTOR", "two fingers move apart (above 1) or together",
              [](const Call& call) { call.Game.Pinch(call.Text(0), static_cast<float>(call.Number(1))); });
    table.Add("type TEXT", "into the text field that has the focus",
              [](const Call& call) { call.Game.Type(call.Text(0)); });
    table.Add("key KEYS", "such as Return or LeftControl+A", PressKeys);
    table.Add("monkey ACTIONS", "random taps and drags", [](const Call& call) { call.Game.Monkey(call.Integer(0)); });
    table.Add("resize WxH", "changes the screen's size", Resize);
}

void AddLookingCommands(CommandTable& table) {
    table.Add("shot FILE", "draws this frame into a PNG file", [](const Call& call) { call.Game.Shoot(call.Text(0)); });
    // Flushed at once, so the listing is out even if a later command ends the run.
    table.Add("dump", "prints the visible texts and controls, with their places",
              [](const Call& call) { call.Script.Output() << Sight::Describe() << std::flush; });
    table.Add("expect-text TEXT [TARGET]", "a visible text contains this; or the target reads exactly this",
              ExpectText);
    table.Add("expect-no-text TEXT", "no visible text contains this", ExpectNoText);
    table.Add("expect-texts-fit", "no visible text overflows or lacks a glyph", ExpectTextsFit);
    table.Add("expect-no TARGET", "the target is missing, covered or disabled", ExpectOutOfReach);
    table.Add("expect LEFT RELATION RIGHT", "== and != compare texts, < and > numbers", ExpectComparison);
    // Differs from `allow-error` only in the flag: true demands the line, false merely tolerates
    // it. Both must come before the command that causes the error.
    table.Add("expect-error TEXT", "an error line containing this must be logged from here on",
              [](const Call& call) { call.Game.Errors().Announce(call.Text(0), true); });
    table.Add("allow-error TEXT", "an error line containing this may be logged from here on",
              [](const Call& call) { call.Game.Errors().Announce(call.Text(0), false); });
}

void AddScriptCommands(CommandTable& table) {
    table.Add("include FILE", "plays another script", [](const Call& call) { call.Script.RunFile(call.Text(0)); });
    table.Add("repeat TIMES COMMAND ...", "gives a command several times", Repeat);
    table.Add("set NAME VALUE", "sets the variable ${NAME}",
              [](const Call& call) { call.Script.GetVariables()[call.Text(0)] = call.Text(1); });
    table.Add("capture NAME TARGET [PATTERN]", "sets a variable to the target's text, or to a part of it", Capture);
    // Reads the engine's clipboard directly and needs no target on the screen.
    table.Add("capture-clipboard NAME", "sets a variable to what the game copied",
              [](const Call& call) { call.Script.GetVariables()[call.Text(0)] = Engine::Input::Clipboard(); });
    // Joins the words with single spaces, whatever stood between them in the script.
    table.Add("echo ...", "prints its words", [](const Call& call) {
        call.Script.Output() << fmt::format("{}", fmt::join(call.Words, " ")) << std::endl;
    });
}

} // namespace

// The one function here that other code calls; a new group of commands has to be added to this
// list to reach the table.
void AddBasicCommands(CommandTable& table) {
    AddTimeCommands(table);
    AddInputCommands(table);
    AddLookingCommands(table);
    AddScriptCommands(table);
}

} // namespace Quorvex::Drive
