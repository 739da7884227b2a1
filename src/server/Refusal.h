#pragma once

#include "base/JsonFields.h"
#include "protocol/BackendError.h"

#include <stdexcept>

namespace Quorvex::Server {

/// Ends a request or a function, and undoes all that it has changed. The message goes to the caller.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(std::string_view message, Protocol::ErrorCode code = Protocol::ErrorCode::InvalidParams)
        : std::runtime_error(std::string(message)), Code(code) {}

    Protocol::ErrorCode Code;
};

inline void Require(bool condition, std::string_view message,
                    Protocol::ErrorCode code = Protocol::ErrorCode::InvalidParams) {
    if (!condition) {
        throw Refusal(message, code);
    }
}

/// Takes the value, or refuses when there is none.
template <class T>
T Required(std::optional<T> value, std::string_view message,
           Protocol::ErrorCode code = Protocol::ErrorCode::InvalidParams) {
    Require(value.has_value(), message, code);
    return std::move(*value);
}

/// Takes the value, or refuses with the result's error.
template <class T>
T Required(Base::Result<T> result) {
    Require(result.Ok(), result.Message());
    return std::move(*result);
}

/// How a client's JSON is read: the types must be right, and members of a newer client may pass.
inline constexpr Base::JsonOptions ClientJson{.Strict = true, .AllowUnknown = true};

/// Refuses a text that has a control character, or too few or too many characters. `what` begins the message.
void RequireText(std::string_view text, std::size_t minLength, std::size_t maxLength, std::string_view what);

} // namespace Quorvex::Server
