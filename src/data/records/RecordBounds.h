#pragma once

#include "base/Result.h"

namespace Quorvex {

struct PlayerDataPublic;

/// Refuses a public record that is larger or further spread than any game makes. It is asked of every record that
/// passes from one player to another: by the backend, and by the game for a replay, which the backend does not open.
Base::Result<> CheckBounded(const PlayerDataPublic& player);

} // namespace Quorvex
