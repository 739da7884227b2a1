/*
 * Reads the command line into AppOptions, then plays in a window until the game ends. Bad usage
 * ends with UsageError, and an exception from the game with EXIT_FAILURE, each after a message on
 * stderr.
 */
#include "app/MainLoop.h"
#include "app/main/CommandLine.h"
#include "base/Log.h"
#include "base/Version.h"

#include <random>

namespace {

int Fail(std::string_view message, int status) {
    fmt::print(stderr, "quorvex: {}\n", message);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Quorvex::AppOptions options;
    // Goes through the same ParseSize as a size the user types, and is also quoted in the help
    // text.
    std::string size = "1600x900";

    CLI::App program("Design starships, form a fleet and watch it fight.", "quorvex");
    program.add_option("--data-dir", options.DataFolder, "Where saves are kept (default: ~/.local/share/quorvex)")
        ->type_name("FOLDER");
    program.add_option("--server", options.ServerUrl, "Play on a quorvex-server instead of the embedded backend")
        ->type_name("URL");
    program.add_option("--size", size, "The window's size (default: " + size + ")")->type_name("WxH");
    program.add_flag("--developer", options.Developer, "Open the developer's console and cheats, and log more");
    program.set_version_flag("--version", fmt::format("Quorvex {}", Base::Version()));
    // Also stops here after --help or --version, with the status that CLI11 gives for them.
    if (const std::optional<int> status = Quorvex::CommandLine::Parse(program, argc, argv)) {
        return *status;
    }

    // Can only be read after parsing, which is what fills in the size. A malformed one counts as
    // wrong usage, like an unknown option.
    const std::optional<Base::Vector2Int> windowSize = Quorvex::ParseSize(size);
    if (!windowSize) {
        return Fail(fmt::format("--size takes a size such as 1280x720, not {}", size),
                    Quorvex::CommandLine::UsageError);
    }
    options.Size = *windowSize;
    options.Seed = std::random_device()();
    // Set before the game starts, so that messages from its start-up are printed as well.
    if (options.Developer) {
        Base::Log::SetConsoleLevel(Base::Log::Level::Info);
    }

    try {
        Quorvex::PlayInWindow(std::move(options));
    } catch (const std::exception& error) {
        return Fail(error.what(), EXIT_FAILURE);
    }
    return EXIT_SUCCESS;
}
