#pragma once

namespace Quorvex {

/// Whether every ship that the player owns may fly. When one may not, a message says so.
bool CheckOwnShips();

} // namespace Quorvex
