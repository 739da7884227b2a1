/*
 * Turns error codes into HTTP replies on one end and replies back into errors on the other. The
 * body's errorCode is what identifies an error; the status is a coarser hint that ReadError falls
 * back on.
 */
#include "protocol/BackendError.h"

#include "base/Json.h"

#include <fmt/format.h>

namespace Quorvex::Protocol {

namespace {

enum HttpStatus {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    ContentTooLarge = 413,
    TooManyRequests = 429,
    InternalServerError = 500,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
    InsufficientStorage = 507,
};

HttpStatus StatusOf(ErrorCode code) {
    using enum ErrorCode;
    switch (code) {
    case NotLoggedIn:
    case TicketExpired:
    case WrongPassword:
    case SignInTokenRefused:
        return Unauthorized;
    case NotAllowed:
        return Forbidden;
    case UnknownRequest:
    case FileNotFound:
        return NotFound;
    case NameNotAvailable:
    case EntityFileOperationPending:
    case IdentityInUse:
    case AlreadyLinked:
        return Conflict;
    case RequestTooLarge:
    case FileQuotaExceeded:
        return ContentTooLarge;
    case TooManyAttempts:
        return TooManyRequests;
    case InternalError:
        return InternalServerError;
    case ServerBusy:
        return ServiceUnavailable;
    case ServerStorageFull:
        return InsufficientStorage;
    // Takes in every code not listed, so a new one gets 400 until it is given a case.
    // AccountNotFound also lands here, not at 404.
    default:
        return BadRequest;
    }
}

} // namespace

std::string BackendError::Name() const {
    // Code may hold a number that the enum lacks, since ReadError casts whatever arrives. Report
    // still shows that number, as in "Unknown (9999)".
    const std::string_view name = Base::EnumName(Code);
    return std::string(name.empty() ? Base::EnumName(ErrorCode::Unknown) : name);
}

std::string BackendError::Report() const {
    return fmt::format("{} ({}): {}", Name(), static_cast<int>(Code), Message);
}

WireReply ErrorReply(ErrorCode code, std::string message) {
    const Base::Json body = Base::Json::Object(
        {{"errorCode", static_cast<int>(code)}, {"error", Base::EnumName(code)}, {"errorMessage", std::move(message)}});
    return {.Status = StatusOf(code), .Body = body.Dump()};
}

BackendError ReadError(const WireReply& reply) {
    // Status 0 stands for no HTTP answer; the body is then used as the message.
    if (reply.Status == 0) {
        return {ErrorCode::ConnectionError, reply.Body};
    }
    // A body that is not JSON, such as a proxy's page, becomes an empty value and falls through to
    // the status.
    const Base::Json body = Base::Json::Parse(reply.Body).ValueOr({});
    // Checked before the status, so a 503 with code 9003 is ServerBusy, while a bare 503 is
    // ConnectionError.
    if (body["errorCode"].IsInteger()) {
        return {static_cast<ErrorCode>(body["errorCode"].AsInt()), body["errorMessage"].AsString()};
    }
    // A proxy answers with these when the server behind it is down.
    const bool isUnreachable = reply.Status >= BadGateway && reply.Status <= GatewayTimeout;
    return {isUnreachable ? ErrorCode::ConnectionError : ErrorCode::Unknown,
            fmt::format("HTTP status {}", reply.Status)};
}

} // namespace Quorvex::Protocol
