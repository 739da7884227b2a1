#pragma once

#include <string>
#include <vector>

namespace Quorvex {

/// A line for each text that overflows, lacks a glyph, is set below the kit's text size or has shrunk too far to be
/// read, that runs into another part of its control or lies on another text; for each text or control that is not
/// wholly on the screen; and for each ship behind a screen that lies on another or on a label, and each label of a
/// ship that passes under the interface. What scrolls or is pinned to a thing in space may leave the screen.
std::vector<std::string> FindLayoutFaults();

} // namespace Quorvex
