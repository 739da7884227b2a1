#pragma once

#include "server/Routes.h"

namespace Quorvex::Server {

/// Turns one request from the wire into its outcome: finds its route, checks its ticket and reads its JSON.
class RequestHandler {
public:
    RequestHandler();

    /// Throws a `Refusal` for a request that it turns down.
    Outcome Handle(Context& context, const Protocol::WireRequest& request) const;

    /// Refuses from its head alone, as `Handle` would, a request whose body has yet to arrive: an unknown one, or an
    /// upload that its address or the room left rules out; and a login whose body would be longer than logins are.
    /// Throws a `Refusal`, and returns whether the request needs a good ticket.
    bool Screen(Context& context, const Protocol::WireRequest& head, std::uint64_t bodyBytes,
                std::uint64_t arriving) const;

private:
    Outcome HandleApi(Context& context, std::string_view name, const Protocol::WireRequest& request) const;

    Routes _routes;
};

} // namespace Quorvex::Server
