/*
 * Routes a request by method and path, and turns it down by throwing a `Refusal`. `Handle` serves
 * it in full, passing API calls to `HandleApi`, which authenticates the caller where the route
 * demands it before the body is parsed. `Screen` applies checks that need only the head, and
 * leaves the ticket to its caller. The routes are filled in once by the constructor and only read
 * afterwards.
 */
#include "server/RequestHandler.h"

#include "server/accounts/Accounts.h"
#include "server/files/FileTransfer.h"

namespace Quorvex::Server {

using namespace Protocol;

namespace {

/// A login needs a few short texts, and anyone may send one: such a body takes little of the memory that the bodies of
/// all the connections share.
constexpr std::uint64_t MaxLoginRequestBytes = 16 * 1024;

// An empty body reads as an empty object, so requests without parameters may omit it; malformed
// JSON is refused.
Base::Json ReadBody(const WireRequest& request) {
    return request.Body.empty() ? Base::Json::Object() : Required(Base::Json::Parse(request.Body));
}

} // namespace

RequestHandler::RequestHandler() {
    for (const auto add : {AddLoginRoutes, AddLinkingRoutes, AddProfileRoutes, AddUserDataRoutes, AddEnergyRoutes,
                           AddTimerRoutes, AddProgressRoutes, AddShipRoutes, AddArenaRoutes, AddLeaderboardRoutes,
                           AddFriendRoutes, AddChallengeRoutes, AddPushRoutes, AddFileRoutes}) {
        add(_routes);
    }
}

Outcome RequestHandler::Handle(Context& context, const WireRequest& request) const {
    const std::string_view path = request.Path;
    context.Source = request.Source;
    if (request.Method == HttpMethod::Post && path.starts_with(ApiPath)) {
        return HandleApi(context, path.substr(ApiPath.size()), request);
    }
    if (request.Method == HttpMethod::Get && path == HealthPath) {
        return {.Reply = DataReply(Base::Json::Object({{"status", "ok"}}))};
    }
    if (request.Method == HttpMethod::Get && path.starts_with(FilesPath)) {
        return {.Reply = {.Status = StatusOk, .Body = DownloadFile(context, path)}};
    }
    // The last case left is an upload; any other method or address ends here.
    Require(request.Method == HttpMethod::Put && path.starts_with(FilesPath), "There is nothing at this address.",
            ErrorCode::UnknownRequest);
    ReceiveUpload(context, request);
    return AnswerWith(EmptyResult{});
}

bool RequestHandler::Screen(Context& context, const WireRequest& head, std::uint64_t bodyBytes,
                            std::uint64_t arriving) const {
    const std::string_view path = head.Path;
    if (head.Method == HttpMethod::Post && path.starts_with(ApiPath)) {
        const std::string_view name = path.substr(ApiPath.size());
        const Routes::RequestRoute* route = _routes.FindRequest(name);
        Require(route != nullptr || name == ExecuteCloudScriptRequest::RequestName, "There is no request of this name.",
                ErrorCode::UnknownRequest);
        // A null route has passed the check above only as the cloud script request, which always
        // needs a ticket.
        const bool needsTicket = route == nullptr || route->Access == Access::LoggedIn;
        // Bounds only routes open without a ticket: an announced length of 16,384 bytes passes,
        // 16,385 does not.
        Require(needsTicket || bodyBytes <= MaxLoginRequestBytes, "The request is too large.",
                ErrorCode::RequestTooLarge);
        return needsTicket;
    }
    if (head.Method == HttpMethod::Put && path.starts_with(FilesPath)) {
        CheckUpload(context, path, bodyBytes, arriving);
    }
    // No ticket is asked for uploads, which `CheckUpload` judges by address and size, nor for
    // other addresses, which `Handle` sorts out.
    return false;
}

Outcome RequestHandler::HandleApi(Context& context, std::string_view name, const WireRequest& request) const {
    // Measures the body that actually arrived, before any of it is parsed.
    Require(request.Body.size() <= MaxRequestBytes, "The request is too large.", ErrorCode::RequestTooLarge);
    if (name == ExecuteCloudScriptRequest::RequestName) {
        context.Caller = Authenticate(context, request.Ticket);
        return _routes.RunFunction(context,
                                   Required(Base::FromJson<ExecuteCloudScriptRequest>(ReadBody(request), ClientJson)));
    }
    const Routes::RequestRoute* route = _routes.FindRequest(name);
    Require(route != nullptr, "There is no request of this name.", ErrorCode::UnknownRequest);
    if (route->Access == Access::LoggedIn) {
        context.Caller = Authenticate(context, request.Ticket);
    }
    return route->Serve(context, ReadBody(request));
}

} // namespace Quorvex::Server
