#pragma once

#include "base/EnumNames.h"
#include "protocol/Wire.h"

#include <string>

namespace Quorvex::Protocol {

/// Why a request failed. The numbers and the names travel.
enum class ErrorCode {
    Unknown = 1,
    /// No answer came; the server never sends this.
    ConnectionError = 2,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    NameNotAvailable = 1058,
    AccountDeleted = 1322,
    EntityFileOperationPending = 1350,

    UnknownRequest = 9000,
    RequestTooLarge = 9001,
    InternalError = 9002,
    ServerBusy = 9003,
    /// The server's disk has no room for the change.
    ServerStorageFull = 9004,
    /// The ticket is missing or unknown.
    NotLoggedIn = 9100,
    TicketExpired = 9101,
    NotAllowed = 9102,
    WrongPassword = 9103,
    TooManyAttempts = 9104,
    SignInTokenRefused = 9105,
    IdentityInUse = 9106,
    AlreadyLinked = 9107,
    NotLinked = 9108,
    FileNotFound = 9200,
    TooManyFiles = 9201,
    /// The player's files would take more than their room.
    FileQuotaExceeded = 9202,
};
ENUM_NAMES(ErrorCode, Unknown, ConnectionError, InvalidParams, AccountNotFound, NameNotAvailable, AccountDeleted,
           EntityFileOperationPending, UnknownRequest, RequestTooLarge, InternalError, ServerBusy, ServerStorageFull,
           NotLoggedIn, TicketExpired, NotAllowed, WrongPassword, TooManyAttempts, SignInTokenRefused, IdentityInUse,
           AlreadyLinked, NotLinked, FileNotFound, TooManyFiles, FileQuotaExceeded)

/// A failed request.
struct BackendError {
    ErrorCode Code = ErrorCode::Unknown;
    std::string Message;

    /// Such as "AccountNotFound".
    std::string Name() const;
    /// The name, the number and the message.
    std::string Report() const;
};

/// The reply that carries an error, with the HTTP status that suits it.
WireReply ErrorReply(ErrorCode code, std::string message);

/// The error that a reply which did not succeed stands for.
BackendError ReadError(const WireReply& reply);

} // namespace Quorvex::Protocol
