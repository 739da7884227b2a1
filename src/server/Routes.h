#pragma once

#include "protocol/Codec.h"
#include "server/Context.h"
#include "server/Refusal.h"

#include <map>

namespace Quorvex::Server {

enum class Access { LoggedIn, Anyone };

template <class T>
Outcome AnswerWith(const T& result) {
    return {.Reply = Protocol::DataReply(Base::ToJson(result))};
}

/// Finds the code behind the name of a request or a server function. A handler takes its typed record and returns its
/// typed result, or throws a `Refusal`; reading, writing and the forms of refusing are done here.
class Routes {
public:
    using Handler = std::function<Outcome(Context&, const Base::Json&)>;

    struct RequestRoute {
        Handler Serve;
        Server::Access Access;
    };

    /// `serve` returns the request's result, or an `Outcome` when it has slow work.
    template <Protocol::Request T, class Returned>
    void AddRequest(Returned (*serve)(Context&, const T&), Access access = Access::LoggedIn) {
        Handler handler = [serve](Context& context, const Base::Json& body) {
            const T request = Required(Base::FromJson<T>(body, ClientJson));
            if constexpr (std::same_as<Returned, Outcome>) {
                return serve(context, request);
            } else {
                return AnswerWith<typename T::Result>(serve(context, request));
            }
        };
        _requests.emplace(T::RequestName, RequestRoute{std::move(handler), access});
    }

    /// Where the result has a `success` member, it is set here.
    template <Protocol::Function T>
    void AddFunction(typename T::Result (*run)(Context&, const T&)) {
        _functions.emplace(T::FunctionName, [run](Context& context, const Base::Json& parameter) {
            const Base::Result<T> arguments = Base::FromJson<T>(parameter, ClientJson);
            if (!arguments) {
                return Fail("InvalidArguments", arguments.Message());
            }
            try {
                return Succeed(run(context, *arguments));
            } catch (const Refusal& refusal) {
                return Refuse<typename T::Result>(refusal);
            }
        });
    }

    /// Null for an unknown name.
    const RequestRoute* FindRequest(std::string_view name) const;
    Outcome RunFunction(Context& context, const Protocol::ExecuteCloudScriptRequest& request) const;

private:
    template <class Result>
    static Outcome Succeed(Result result) {
        if constexpr (requires { result.success; }) {
            result.success = true;
        }
        return Return(Base::ToJson(result), false);
    }

    template <class Result>
    static Outcome Refuse(const Refusal& refusal) {
        Result result;
        if constexpr (requires { result.error; }) {
            result.error = refusal.what();
        }
        if constexpr (requires { result.success; }) {
            return Return(Base::ToJson(result), true);
        } else {
            return Fail("Refused", refusal.what());
        }
    }

    static Outcome Return(Base::Json result, bool isRefusal);
    static Outcome Fail(std::string kind, std::string message);

    std::map<std::string_view, RequestRoute> _requests;
    std::map<std::string_view, Handler> _functions;
};

// Each topic adds its own handlers.
void AddLoginRoutes(Routes& routes);
void AddLinkingRoutes(Routes& routes);
void AddProfileRoutes(Routes& routes);
void AddUserDataRoutes(Routes& routes);
void AddEnergyRoutes(Routes& routes);
void AddTimerRoutes(Routes& routes);
void AddProgressRoutes(Routes& routes);
void AddShipRoutes(Routes& routes);
void AddArenaRoutes(Routes& routes);
void AddLeaderboardRoutes(Routes& routes);
void AddFriendRoutes(Routes& routes);
void AddChallengeRoutes(Routes& routes);
void AddPushRoutes(Routes& routes);
void AddFileRoutes(Routes& routes);

} // namespace Quorvex::Server
