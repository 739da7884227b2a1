#pragma once

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <optional>

/// How the game's programs read their command lines.
namespace Quorvex::CommandLine {

/// The exit status after a command line that cannot be read.
inline constexpr int UsageError = 2;

/// Reads the command line into the program's options. Gives the exit status if the program is to stop at once: after
/// it has shown the help or the version, or with `UsageError` after it has said what is wrong.
inline std::optional<int> Parse(CLI::App& program, int argc, char** argv) {
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return program.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        return UsageError;
    }
    return std::nullopt;
}

} // namespace Quorvex::CommandLine
