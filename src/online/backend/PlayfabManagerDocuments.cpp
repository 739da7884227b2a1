// The request routine of the document database's web data API.

#include "online/backend/BackendCall.h"

#include "base/Log.h"
#include "engine/scene/PerRun.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"

namespace Quorvex {

// The strings and callbacks are taken by value because the routine is suspended while the request
// is under way, and references could outlive what they point to. The type is appended to the
// configured address as it stands, so it has to be the path's ending.
Engine::Routine PlayfabManager::Coroutine_MongoDBQuery(std::string type, std::string query, TextCallback onSuccess,
                                                       Action onFailed) {
    const auto& settings = Engine::Service<Platform::Settings>();
    Platform::HttpRequest request{.Method = "POST",
                                  .Url = settings.DocumentDatabaseUrl + type,
                                  .Headers = {{"Content-Type", "application/json"},
                                              {"Access-Control-Request-Headers", "*"},
                                              {"api-key", settings.DocumentDatabaseKey}},
                                  .Body = std::move(query)};
    // The completion exists before the request is sent and is handed along with it. Awaiting its
    // task then yields the response.
    const Engine::Completion<Platform::HttpResponse> arrival;
    Engine::Service<Platform::HttpClient>().Send(std::move(request), arrival);
    const Platform::HttpResponse response = co_await arrival.GetTask();
    if (response.Ok()) {
        Notify(onSuccess, response.Body);
        co_return;
    }
    // An error page may echo the key, so only its status is logged.
    const std::string error = response.Status == 0 ? response.Error : fmt::format("HTTP {}", response.Status);
    // Status 0 stands for a request with no HTTP status, where the client's own error text is
    // used. A 404, by contrast, is logged as "HTTP 404".
    Base::Log::Error("Mongo DB Querry Error:{}", error);
    Notify(onFailed);
}

} // namespace Quorvex
