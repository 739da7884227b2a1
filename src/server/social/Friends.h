#pragma once

#include "server/Context.h"

namespace Quorvex::Server {

/// The other player of a friend or challenge function. Refuses the caller's own id, an unknown one and a house
/// opponent.
PlayerKey FindOtherPlayer(Context& context, std::string_view id);

} // namespace Quorvex::Server
