#pragma once

namespace Quorvex {

/// Where a node lies on its journey: it is the next one, behind the player, or out of reach.
enum class MissionElementState { Active = 0, Passed = 1, Locked = 2 };

} // namespace Quorvex
