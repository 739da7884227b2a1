#pragma once

#include "server/Routes.h"

namespace Quorvex::Server {

/// Turns one request from the wire into its outcome: finds its route, checks its ticket and reads its JSON.
class RequestHandler {
public:
    RequestHandler();

    /// Throws a `Refusal` for a request that it turns down.
    Outcome Handle(Context& context, const Protocol::WireRequest& request) const;

private:
    Outcome HandleApi(Context& context, std::string_view name, const Protocol::WireRequest& request) const;

    Routes _routes;
};

} // namespace Quorvex::Server
