#pragma once

#include <string>

namespace Quorvex::Drive {

class CommandTable;
class DrivenGame;

/// A player who knows only what the tutorial's hints show.
namespace Pupil {

/// What the hint on the screen says; empty without one, and while something covers it.
std::string ReadHint();
/// Does what that hint shows: drags as its hand does, or else taps its button, or else taps inside its frame.
void FollowHint(DrivenGame& game);
/// False, and no failure, when no hint shows.
bool TryFollowHint(DrivenGame& game);
/// Sits through what lies between two hints, such as a battle and the popups after it, and reads the next.
std::string AwaitHint(DrivenGame& game);

} // namespace Pupil

void AddTutorialCommands(CommandTable& table);

} // namespace Quorvex::Drive
