#pragma once

#include <string>

namespace Quorvex {

/// Fetches the replay with which a friend answered the player's challenge, and opens the screen that starts it. One
/// that is not sound is refused with a message, and deleted. Only for the list of friends.
void WatchReplay(const std::string& friendID);

} // namespace Quorvex
