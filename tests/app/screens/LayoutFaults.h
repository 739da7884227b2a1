#pragma once

#include <string>
#include <vector>

namespace Quorvex {

/// A line for each text that overflows, lacks a glyph or has shrunk too far to be read, and for each text or
/// control that is not wholly on the screen. What scrolls or is pinned to a thing in space may leave the screen.
std::vector<std::string> FindLayoutFaults();

} // namespace Quorvex
