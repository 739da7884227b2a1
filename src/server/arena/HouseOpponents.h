#pragma once

#include "server/Context.h"

namespace Quorvex::Server {

/// Gives a new database the opponents of `arena/house-opponents.json`, so that the arena can be played alone. They have
/// no identity to log in with and no records. Throws when the file is faulty.
void AddHouseOpponents(Context& context);

} // namespace Quorvex::Server
