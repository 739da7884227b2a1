/*
 * Runs one fuzzing session. The command line picks a target by name, and a loop then draws an
 * input from it, lets it read that input and now and then play what it accepted, until the time or
 * the number of inputs runs out. The game, the mutator and the target live through the whole
 * session, so state left by one input is still there for the next. A fault that comes as an
 * exception ends the loop and turns into a failing exit code in main.
 */
#include "base/Files.h"
#include "tools/drive/DrivenGame.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Target.h"

#include <CLI/CLI.hpp>

#include <fstream>

using namespace Quorvex;
using namespace Quorvex::Fuzz;

namespace {

constexpr int FramesPerSecond = 15;

const std::map<std::string, decltype(&MakeSaveTarget)> Targets{{"saves", MakeSaveTarget},
                                                               {"replays", MakeReplayTarget},
                                                               {"requests", MakeRequestTarget},
                                                               {"star-systems", MakeStarSystemTarget},
                                                               {"tutorials", MakeTutorialTarget}};

struct Arguments {
    std::string Target;
    std::uint64_t Seed = 1;
    int Seconds = 120;
    int Inputs = std::numeric_limits<int>::max();
    int PlayEvery = 20;
    std::string LastInputFile;
};

void Run(const Arguments& arguments) {
    // Declared before the game, so it is destroyed after it and outlives what the game does on its
    // way out.
    const Base::Files::TemporaryFolder folder;
    AppOptions options;
    options.DataFolder = options.ConfigurationFolder = folder.Path();
    options.Seed = arguments.Seed;
    Drive::DrivenGame game(options);
    game.SetFrameRate(FramesPerSecond);
    Mutator mutator(arguments.Seed);
    const std::unique_ptr<Target> target = Targets.at(arguments.Target)(game, mutator);

    // The deadline is tested between inputs, so a slow Play can run past it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(arguments.Seconds);
    int inputs = 0;
    int accepted = 0;
    for (; inputs < arguments.Inputs && std::chrono::steady_clock::now() < end; ++inputs) {
        const std::string input = target->Draw(mutator);
        // Written before the read, so that after a crash the file still holds the input that
        // caused it.
        if (!arguments.LastInputFile.empty()) {
            std::ofstream(arguments.LastInputFile, std::ios::binary) << input;
        }
        // The && keeps refused inputs out of the count: with PlayEvery at 20, the 20th, 40th and
        // 60th accepted inputs are played.
        if (target->Read(input) && ++accepted % arguments.PlayEvery == 0) {
            target->Play();
        }
        game.Errors().Check();
    }
    fmt::print("{}: {} inputs, {} accepted\n", arguments.Target, inputs, accepted);
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App program("Feeds damaged input to one of the game's readers, until it finds a fault.", "quorvex-fuzz");
    program.option_defaults()->always_capture_default();
    program.add_option("TARGET", arguments.Target)->required()->check(CLI::IsMember(Targets));
    program.add_option("--seed", arguments.Seed, "The same seed does the same damage");
    program.add_option("--seconds", arguments.Seconds, "Stop after this time");
    program.add_option("--inputs", arguments.Inputs, "Stop after so many inputs");
    program.add_option("--play-every", arguments.PlayEvery, "One of so many accepted saves or replays is also played")
        ->check(CLI::PositiveNumber);
    program.add_option("--last-input", arguments.LastInputFile, "A file that holds each input while it is tried");
    CLI11_PARSE(program, argc, argv);

    try {
        Run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvex-fuzz: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
