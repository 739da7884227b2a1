#pragma once

namespace Quorvex {

class Ship;
struct StatusRecipe;

/// Plays a status's particles all over a ship for as long as the status lasts.
void ShowStatus(Ship& ship, const StatusRecipe& status);
/// Makes one more display of the status ready, while the battle loads, for a shot that can give it.
void PrepareStatus(const StatusRecipe& status);

} // namespace Quorvex
