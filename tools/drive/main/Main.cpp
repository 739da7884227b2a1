/*
 * Runs one script against the game and turns the outcome into an exit status. The command line
 * fills Arguments, Play completes the folders and builds the game, and PlayScript runs the script
 * with its variables and checks the errors. A Failure ends the run with a description of the
 * screen and, if asked for, a picture. Other exceptions pass through to main, which prints only
 * their message.
 */
#include "app/main/CommandLine.h"
#include "base/Files.h"
#include "base/JsonFields.h"
#include "engine/audio/Mixer.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"
#include "tools/drive/UnlistedTexts.h"

#include <iostream>

using namespace Quorvex;
using namespace Quorvex::Drive;

namespace {

struct Arguments {
    AppOptions App;
    // Kept as text until the command line is parsed; main turns it into `App.Size`.
    std::string Size = "1920x1080";
    std::string ScriptFile;
    std::string VariablesFile;
    std::string FailureShot;
    std::string SoundFile;
    bool Verbose = false;
};

// Returns the status it is given, so that a caller can report and leave in one statement.
int Fail(std::string_view message, int status) {
    fmt::print(stderr, "quorvex-drive: {}\n", message);
    return status;
}

// The options are bound to the fields of `arguments`, which must stay in place until parsing is
// over.
void DeclareOptions(CLI::App& program, Arguments& arguments) {
    AppOptions& app = arguments.App;
    program.add_option("SCRIPT", arguments.ScriptFile, "The script, or - for standard input")->required();
    program.add_option("--data-dir", app.DataFolder, "The game's data folder (default: a temporary one)");
    program.add_option("--config-dir", app.ConfigurationFolder, "Where settings.json is (default: the data folder)");
    program.add_option("--server", app.ServerUrl, "A quorvex-server to use instead of the embedded backend");
    program.add_option("--seed", app.Seed, "The same seed and script repeat a run exactly (default: 1)");
    program.add_option("--size", arguments.Size, "The screen's size (default: 1920x1080)");
    program.add_flag("--developer", app.Developer, "As for the game");
    program.add_option("--variables", arguments.VariablesFile, "A file that carries variables from script to script");
    program.add_option("--failure-shot", arguments.FailureShot, "Where to put a picture if the script fails");
    program.add_option("--sound", arguments.SoundFile,
                       "Mix the sound as a sound card would, and write it to this .wav");
    program.add_flag("--verbose", arguments.Verbose, "Print the game's whole log");
    program.footer("Commands:\n" + CommandTable().Help());
}

Script::Variables LoadVariables(const std::string& file) {
    Script::Variables variables;
    // A file that does not exist yet gives no variables, so the first script of a series can name
    // the file that it will create.
    if (!file.empty() && Base::Files::Exists(file)) {
        const auto stored = Base::FromJsonText<std::map<std::string, std::string>>(Base::Files::Read(file).ValueOr(""));
        if (!stored) {
            throw Failure("{}: {}", file, stored.Message());
        }
        variables.insert(stored->begin(), stored->end());
    }
    return variables;
}

void SaveVariables(const std::string& file, const Script::Variables& variables) {
    // Copied into an ordered map of plain strings, the same type that LoadVariables parses.
    const std::map<std::string, std::string> stored(variables.begin(), variables.end());
    if (const Base::Result<> written = Base::Files::Write(file, Base::ToJsonText(stored)); !written) {
        throw Failure("{}", written.Message());
    }
}

void PlayScript(DrivenGame& game, const Arguments& arguments) {
    Script script(game, std::cout);
    script.GetVariables() = LoadVariables(arguments.VariablesFile);
    if (arguments.ScriptFile == "-") {
        script.Run(std::cin, "input");
    } else {
        script.RunFile(arguments.ScriptFile);
    }
    // Throws before the variables are saved, so a failed run leaves the file as the previous
    // script wrote it.
    game.Errors().CheckAtEnd();
    if (!arguments.VariablesFile.empty()) {
        SaveVariables(arguments.VariablesFile, script.GetVariables());
    }
}

int Play(Arguments arguments) {
    // Declared before the game and so destroyed after it: the folder has to last as long as the
    // game may write to it.
    const Base::Files::TemporaryFolder temporary;
    AppOptions& app = arguments.App;
    if (app.DataFolder.empty()) {
        app.DataFolder = temporary.Path();
    }
    // Comes after the data folder has its default, which may be the temporary one.
    if (app.ConfigurationFolder.empty()) {
        app.ConfigurationFolder = app.DataFolder;
    }

    if (!arguments.SoundFile.empty()) {
        app.Mixer = std::make_shared<Engine::Mixer>();
    }
    // Subscribed before the game is built, so that texts missing during construction are noted
    // too.
    UnlistedTexts unlisted;
    DrivenGame game(app);
    // Without sound there is nothing to report, which counts as success.
    const auto reportSound = [&] { return !game.Sound() || game.Sound()->Report(arguments.SoundFile); };
    try {
        PlayScript(game, arguments);
        unlisted.Check();
        return reportSound() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const Failure& failure) {
        // The script may fail when no world exists, and then there is no screen to describe.
        if (Engine::World::Exists()) {
            std::cerr << Sight::Describe();
        }
        Fail(failure.what(), EXIT_FAILURE);
    }
    // The sound up to the failure is still written. Its result is ignored, as the status is a
    // failure already.
    reportSound();
    if (Engine::World::Exists() && !arguments.FailureShot.empty()) {
        game.Shoot(arguments.FailureShot);
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App program("Plays the real game from a script, offscreen and on a fixed step.", "quorvex-drive");
    DeclareOptions(program, arguments);
    // A status means that the run ends here, without a game being started.
    if (const std::optional<int> status = CommandLine::Parse(program, argc, argv)) {
        return *status;
    }

    const std::optional<Vector2Int> size = ParseSize(arguments.Size);
    if (!size) {
        return Fail(fmt::format("--size takes a size such as 1280x720, not {}", arguments.Size),
                    CommandLine::UsageError);
    }
    arguments.App.Size = *size;
    // Set before Play, so that the log of the game's construction is printed as well.
    if (arguments.Verbose) {
        Base::Log::SetConsoleLevel(Base::Log::Level::Debug);
    }

    try {
        return Play(std::move(arguments));
    } catch (const std::exception& error) {
        return Fail(error.what(), EXIT_FAILURE);
    }
}
