#pragma once

#include "server/Context.h"

// An arena season lasts from one Monday's midnight (UTC) to the next.
namespace Quorvex::Server {

/// Once the season's end has passed, however long ago: notes the winners, resets the scores and begins the season
/// that holds the present.
void TurnSeasonIfDue(Context& context);

/// Adds the prizes that the player has won to their records, once.
void PaySeasonPrizes(Context context, PlayerKey player);

} // namespace Quorvex::Server
