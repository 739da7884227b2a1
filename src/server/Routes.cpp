/*
 * Looks up handlers by name and shapes what server functions send back. An unknown request name
 * gives null, while an unknown function name gives an `Outcome` made by `Fail`.
 */
#include "server/Routes.h"

namespace Quorvex::Server {

using namespace Protocol;

const Routes::RequestRoute* Routes::FindRequest(std::string_view name) const {
    const auto found = _requests.find(name);
    // Points into the map, whose nodes stay put while further routes are added.
    return found == _requests.end() ? nullptr : &found->second;
}

Outcome Routes::RunFunction(Context& context, const ExecuteCloudScriptRequest& request) const {
    const auto found = _functions.find(request.FunctionName);
    if (found == _functions.end()) {
        return Fail("UnknownFunction", "There is no function of this name.");
    }
    // A call without a parameter reads as an empty object, so a record still has an object to be
    // read from.
    if (request.FunctionParameter.IsNull()) {
        return found->second(context, Base::Json::Object());
    }
    return found->second(context, request.FunctionParameter);
}

Outcome Routes::Return(Base::Json result, bool isRefusal) {
    Outcome outcome = AnswerWith(ExecuteCloudScriptResult{.FunctionResult = std::move(result)});
    outcome.IsRefusal = isRefusal;
    return outcome;
}

Outcome Routes::Fail(std::string kind, std::string message) {
    Outcome outcome = AnswerWith(ExecuteCloudScriptResult{.Error = ScriptError{std::move(kind), std::move(message)}});
    outcome.IsRefusal = true;
    return outcome;
}

} // namespace Quorvex::Server
