#pragma once

// Turns typed requests and server functions into what travels, and replies back into typed results:
//
//     transport.Send(Encode(Invoke(SpendEnergyArguments{.price = 2}), ticket), [](WireReply reply) {
//         Answer<ExecuteCloudScriptResult> answer = Decode<ExecuteCloudScriptRequest>(reply);
//         if (answer && !answer.Value.Error) {
//             Base::Result<SpendEnergyResult> result = ReadResult<SpendEnergyArguments>(answer.Value);
//         }
//     });

#include "base/JsonFields.h"
#include "protocol/BackendError.h"
#include "protocol/Wire.h"

namespace Quorvex::Protocol {

/// A request's record names the request and the record of its answer.
template <class T>
concept Request = requires {
    T::RequestName;
    typename T::Result;
};

/// A server function's argument record names the function and the record that it returns.
template <class T>
concept Function = requires {
    T::FunctionName;
    typename T::Result;
};

/// The base of the functions that are sent without an argument record, which differs from an empty one.
struct NoArguments {
    JSON_FIELDS()
};

/// The answer of a request, or the result of a function, that has nothing to say.
struct EmptyResult {
    JSON_FIELDS()
};

/// A request's result, or the error in its place.
template <class T>
struct Answer {
    T Value{};
    std::optional<BackendError> Error;

    explicit operator bool() const { return !Error; }
};

/// The server runs one revision of its functions, whichever is asked for.
enum class CloudScriptRevisionOption { Live, Latest, Specific };
ENUM_NAMES(CloudScriptRevisionOption, Live, Latest, Specific)

/// A function that failed, or that refused and has no `success` member to say so.
struct ScriptError {
    std::string Error;
    std::string Message;
    std::string StackTrace;
    JSON_FIELDS(Error, Message, StackTrace)
};

struct ExecuteCloudScriptResult {
    Base::Json FunctionResult;
    std::optional<ScriptError> Error;

    void Fields(Base::JsonFields& fields);
};

struct ExecuteCloudScriptRequest {
    static constexpr std::string_view RequestName = "ExecuteCloudScript";
    using Result = ExecuteCloudScriptResult;

    std::string FunctionName;
    /// Null for a function without an argument record.
    Base::Json FunctionParameter;
    CloudScriptRevisionOption RevisionSelection = CloudScriptRevisionOption::Live;
    int SpecificRevision = 0;
    std::optional<bool> GeneratePlayStreamEvent;

    void Fields(Base::JsonFields& fields);
};

/// `ticket` is empty for a login.
template <Request T>
WireRequest Encode(const T& request, std::string ticket = {}) {
    return {.Method = HttpMethod::Post,
            .Path = std::string(ApiPath).append(T::RequestName),
            .Ticket = std::move(ticket),
            .Body = Base::ToJsonText(request, Base::EnumsByName)};
}

/// The reply that carries a result.
WireReply DataReply(Base::Json data);

/// The result that a reply carries, not yet typed.
Answer<Base::Json> ReadData(const WireReply& reply);

/// Never throws: a lost connection is `ConnectionError`, and a malformed reply `Unknown`.
template <Request T>
Answer<typename T::Result> Decode(const WireReply& reply) {
    Answer<Base::Json> data = ReadData(reply);
    if (!data) {
        return {.Error = std::move(data.Error)};
    }
    auto result = Base::FromJson<typename T::Result>(data.Value);
    if (!result) {
        return {.Error = BackendError{ErrorCode::Unknown, result.Message()}};
    }
    return {.Value = std::move(*result)};
}

/// The request that runs a server function.
template <Function T>
ExecuteCloudScriptRequest Invoke(const T& arguments) {
    ExecuteCloudScriptRequest request{.FunctionName = std::string(T::FunctionName)};
    if constexpr (!std::derived_from<T, NoArguments>) {
        request.FunctionParameter = Base::ToJson(arguments, Base::EnumsByName);
    }
    if constexpr (requires { T::GeneratePlayStreamEvent; }) {
        request.GeneratePlayStreamEvent = T::GeneratePlayStreamEvent;
    }
    return request;
}

/// What a function returned. Look at the answer's `Error` first.
template <Function T>
Base::Result<typename T::Result> ReadResult(const ExecuteCloudScriptResult& answer) {
    return Base::FromJson<typename T::Result>(answer.FunctionResult);
}

} // namespace Quorvex::Protocol
