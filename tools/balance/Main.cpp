/*
 * Turns the command line into a run of balance studies and an exit status. The options fill one
 * `Arguments` record, and the studies run in the order listed, each on a new simulator but all
 * writing to one `Report`. That report decides the status at the end, though only under `--check`;
 * an exception ends the run with a failure in any case.
 */
#include "app/main/CommandLine.h"
#include "tools/balance/Studies.h"

using namespace Quorvex::Balance;

namespace {

/// By default, all but the missions.
const std::vector<std::string> KnownStudies{"first", "campaign", "refits", "counters", "families", "missions"};

// The initial values are the defaults of the options, since `DeclareOptions` binds each option to
// its field.
struct Arguments {
    std::vector<std::string> Studies{"first", "campaign", "refits", "counters", "families"};
    int Samples = 200;
    int Runs = 20;
    int Battles = 100;
    /// The game's own rate.
    int FramesPerSecond = 60;
    std::uint64_t Seed = 1;
    bool HullsFirst = false;
    bool ByLevel = false;
    bool Check = false;
    bool Verbose = false;
};

void DeclareOptions(CLI::App& program, Arguments& arguments) {
    // Has to come before the options, because CLI11 applies these defaults only to those added
    // later. It makes the help show the fields' initial values.
    program.option_defaults()->always_capture_default();
    // Studies named on the command line replace the default list and do not add to it, so
    // `missions` runs only when named.
    program.add_option("STUDY", arguments.Studies, "What to measure")->check(CLI::IsMember(KnownStudies));
    // The check rejects zero and negative counts while parsing, before any study starts.
    program
        .add_option("--samples", arguments.Samples, "Battles for first, for counters, and for each pair of families")
        ->check(CLI::PositiveNumber);
    program.add_option("--runs", arguments.Runs, "New players in the campaign, the refits and the missions")
        ->check(CLI::PositiveNumber);
    program.add_option("--battles", arguments.Battles, "Most progress battles for each of them")
        ->check(CLI::PositiveNumber);
    program
        .add_option("--fps", arguments.FramesPerSecond,
                    "Frames to a second of battle: the battles are the same at any rate, and fewer run faster")
        ->check(CLI::PositiveNumber);
    program.add_option("--seed", arguments.Seed, "The same seed and options repeat a study exactly");
    program.add_flag("--hulls-first", arguments.HullsFirst, "The plain strategy buys hulls before research");
    program.add_flag("--by-level", arguments.ByLevel, "Give the campaign's figures for each player level");
    program.add_flag("--check", arguments.Check, "Fail if a figure misses its mark");
    program.add_flag("--verbose", arguments.Verbose, "Print every battle");
}

// Used by the campaign, the refits and the missions, which play with the plain strategy.
PlainStrategy::Priority PriorityOf(const Arguments& arguments) {
    return arguments.HullsFirst ? PlainStrategy::Priority::Hulls : PlainStrategy::Priority::Research;
}

/// Each study has a game of its own, so that it measures the same alone as among the others.
void Measure(const std::string& study, const Arguments& arguments, Report& report) {
    Simulator game(arguments.Seed, arguments.FramesPerSecond);
    if (study == "first") {
        MeasureFirstBattle(game, report, arguments.Samples);
    } else if (study == "campaign") {
        MeasureCampaigns(game, report, arguments.Runs, arguments.Battles, PriorityOf(arguments), arguments.ByLevel);
    } else if (study == "refits") {
        MeasureRefits(game, report, arguments.Runs, arguments.Battles, PriorityOf(arguments));
    } else if (study == "missions") {
        MeasureMissions(game, report, arguments.Runs, arguments.Battles, PriorityOf(arguments));
    } else if (study == "counters") {
        MeasureCounters(game, report, arguments.Samples);
    } else {
        // Stands for `families` alone, since the option's check admits no name outside
        // `KnownStudies`. A study added there needs a branch of its own above, or its name would
        // run this one.
        MeasureFamilies(game, report, arguments.Samples);
    }
}

// Hands `status` back, so that a caller can print the message and return in one statement.
int Fail(std::string_view message, int status) {
    fmt::print(stderr, "quorvex-balance: {}\n", message);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App program("Measures the game's balance by fighting real battles, undrawn.", "quorvex-balance");
    DeclareOptions(program, arguments);
    // A status means that the program should end now with that value; without one, the arguments
    // are ready to use.
    if (const std::optional<int> status = Quorvex::CommandLine::Parse(program, argc, argv)) {
        return *status;
    }

    // One report serves all the studies, so `AllHold` below answers for the whole run.
    Report report(arguments.Verbose);
    // The `try` surrounds the whole loop, so an error in one study also gives up those after it.
    try {
        for (const std::string& study : arguments.Studies) {
            Measure(study, arguments, report);
        }
    } catch (const std::exception& error) {
        return Fail(error.what(), EXIT_FAILURE);
    }
    // The message is printed only if `--check` was given and a figure missed its mark. Without the
    // flag a miss still ends in success.
    return arguments.Check && !report.AllHold() ? Fail("a figure misses its mark", EXIT_FAILURE) : EXIT_SUCCESS;
}
