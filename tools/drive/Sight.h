#pragma once

#include "base/Result.h"
#include "base/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a player can see and touch in the current frame. docs/driver.md says what a target is. Points come back as
/// the engine counts them, from the bottom left; targets and descriptions count as pictures do, from the top left.
namespace Quorvex::Drive::Sight {

/// The point of a target of the form "x,y".
std::optional<Vector2> ParsePoint(std::string_view target);
/// Where a target shows, even if it is covered.
Base::Result<Vector2> Find(std::string_view target);
/// Where a press would land on the target.
Base::Result<Vector2> Reach(std::string_view target);
/// A point on each control that a press would reach.
std::vector<Vector2> ReachableControls();

/// Whether some visible text contains `part`, whatever the case of its letters.
bool HasText(std::string_view part);
/// The visible texts on and under a target, parted by blanks.
Base::Result<std::string> TextOf(std::string_view target);

/// A line for each visible text that overflows its box or lacks a glyph.
std::vector<std::string> FaultyTexts();
/// The scenes, then a line for each visible text and control.
std::string Describe();

} // namespace Quorvex::Drive::Sight
