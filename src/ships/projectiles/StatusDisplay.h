#pragma once

namespace Quorvex {

class Ship;
struct StatusRecipe;

/// Plays a status's particles all over a ship for as long as the status lasts.
void ShowStatus(Ship& ship, const StatusRecipe& status);

} // namespace Quorvex
