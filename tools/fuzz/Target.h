#pragma once

#include <memory>
#include <string>

namespace Quorvex::Drive {
class DrivenGame;
}

namespace Quorvex::Fuzz {

class Mutator;

/// A reader of outside input, in a game that has just been started on an empty folder. A fault is a crash, a report of
/// the sanitizers, an exception, or an error in the log that the target did not announce.
class Target {
public:
    virtual ~Target() = default;

    /// The next input.
    virtual std::string Draw(Mutator& mutator) = 0;
    /// False when the reader refuses it.
    virtual bool Read(const std::string& input) = 0;
    /// Lets the game use the input that was accepted last. This is far slower than reading.
    virtual void Play() {}
};

std::unique_ptr<Target> MakeSaveTarget(Drive::DrivenGame& game, Mutator& mutator);
std::unique_ptr<Target> MakeReplayTarget(Drive::DrivenGame& game, Mutator& mutator);
std::unique_ptr<Target> MakeRequestTarget(Drive::DrivenGame& game, Mutator& mutator);
std::unique_ptr<Target> MakeStarSystemTarget(Drive::DrivenGame& game, Mutator& mutator);
std::unique_ptr<Target> MakeTutorialTarget(Drive::DrivenGame& game, Mutator& mutator);

} // namespace Quorvex::Fuzz
