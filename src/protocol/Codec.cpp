/*
 * Wraps a result under one JSON member and unwraps it again, so that DataReply and ReadData must
 * agree on its key. It also lists what travels for a server function call.
 */
#include "protocol/Codec.h"

namespace Quorvex::Protocol {

namespace {

constexpr std::string_view DataMember = "data";

} // namespace

void ExecuteCloudScriptResult::Fields(Base::JsonFields& fields) {
    fields("FunctionResult", FunctionResult, Base::OmitIfEmpty);
    fields("Error", Error, Base::OmitIfEmpty);
}

void ExecuteCloudScriptRequest::Fields(Base::JsonFields& fields) {
    fields("FunctionName", FunctionName);
    // Left out when null, which is how a NoArguments function differs from one with an empty
    // record.
    fields("FunctionParameter", FunctionParameter, Base::OmitIfEmpty);
    JSON_MEMBERS(fields, RevisionSelection, SpecificRevision);
    fields("GeneratePlayStreamEvent", GeneratePlayStreamEvent, Base::OmitIfEmpty);
}

WireReply DataReply(Base::Json data) {
    Base::Json body;
    body.Set(DataMember, std::move(data));
    return {.Status = StatusOk, .Body = body.Dump()};
}

Answer<Base::Json> ReadData(const WireReply& reply) {
    if (!reply.Succeeded()) {
        return {.Error = ReadError(reply)};
    }
    Base::Result<Base::Json> body = Base::Json::Parse(reply.Body);
    // A success status is not enough: without the member there is no result to type, so Decode
    // gets an error instead.
    if (!body || !body->Has(DataMember)) {
        return {.Error = BackendError{ErrorCode::Unknown, "The answer is malformed."}};
    }
    return {.Value = std::move(body->Edit(DataMember))};
}

} // namespace Quorvex::Protocol
