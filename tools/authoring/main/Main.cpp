/*
 * Reads the command line into a Workshop, then opens it in a game window over a temporary data
 * folder. The options are dealt with in full before the window opens, so a bad option or an
 * unreadable names file ends the program first. A failed read or an exception from the run is
 * printed to stderr and gives a failing exit code.
 */
#include "app/MainLoop.h"
#include "base/Files.h"
#include "base/Log.h"
#include "platform/CredentialStore.h"
#include "tools/authoring/workshop/Workshop.h"

#include <CLI/CLI.hpp>

namespace {

using Quorvex::Authoring::Workshop;

/// In a folder of its own, so that no save, setting or password of the user's is touched.
void Run(const std::shared_ptr<Workshop>& work) {
    // Must outlive the call below, which uses the folder for as long as the window is open.
    const Base::Files::TemporaryFolder folder;
    Quorvex::PlayInWindow({.DataFolder = folder.Path(),
                           .ConfigurationFolder = folder.Path(),
                           .Size = {1600, 900},
                           .Credentials = std::make_shared<Platform::CredentialStore>(),
                           .LoadFirstScene = false},
                          [&work] { Workshop::Open(work); });
}

int Fail(std::string_view message) {
    fmt::print(stderr, "quorvex-workshop: {}\n", message);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const auto work = std::make_shared<Workshop>();
    std::string namesFile;

    CLI::App program("The authors' work scene: lay out a hull's slots, and try ships and components.",
                     "quorvex-workshop");
    program.add_option("--hull", work->Hull, "The TemplateID of the hull to start on")->type_name("ID");
    program.add_option("--fit", work->Fit, "Start on the trial, with these components")->type_name("NAME");
    program.add_option("--names", namesFile, "Also log this list of names as JSON")->type_name("FILE");
    // Returns from main on a parse error, and also after --help.
    CLI11_PARSE(program, argc, argv);

    if (!work->Fit.empty()) {
        work->Bench = Quorvex::Authoring::Bench::Trial;
    }
    if (!namesFile.empty()) {
        const Base::Result<std::string> names = Base::Files::Read(namesFile);
        if (!names) {
            return Fail(names.Message());
        }
        work->Names = *names;
    }

    Base::Log::SetConsoleLevel(Base::Log::Level::Info);
    try {
        Run(work);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return EXIT_SUCCESS;
}
