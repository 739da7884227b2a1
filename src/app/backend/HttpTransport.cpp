/*
 * Turns a wire request into an HTTP request below the base address, and the HTTP response into a
 * wire reply.
 */
#include "app/backend/HttpTransport.h"

#include "platform/HttpClient.h"

namespace Quorvex {

using namespace Protocol;

HttpTransport::HttpTransport(Platform::HttpClient& client, std::string serverUrl)
    : _client(client), _baseUrl(std::move(serverUrl)) {
    // Send strips one leading slash from the path and relies on this one: a base ending in "/game"
    // becomes "/game/", and "/login" is then sent to "/game/login".
    if (!_baseUrl.ends_with('/')) {
        _baseUrl += '/';
    }
}

void HttpTransport::Send(WireRequest request, ReplyHandler onReply) {
    // Behind the base's own slash, no file address can lead to another host.
    Platform::HttpRequest http{.Method = std::string(MethodName(request.Method)),
                               .Url = _baseUrl + request.Path.substr(request.Path.starts_with('/') ? 1 : 0),
                               .Body = std::move(request.Body),
                               .TimeoutSeconds = TimeoutSeconds};
    if (request.Method == HttpMethod::Post) {
        http.Headers.emplace_back("Content-Type", "application/json");
    }
    // Requests without a ticket go out with no Authorization header at all.
    if (!request.Ticket.empty()) {
        http.Headers.emplace_back("Authorization", "Bearer " + request.Ticket);
    }
    _client.Send(std::move(http), [onReply = std::move(onReply)](Platform::HttpResponse response) {
        // Status 0 stands for a request that got no response, so the client's error text travels
        // in the body's place.
        onReply({.Status = response.Status, .Body = std::move(response.Status == 0 ? response.Error : response.Body)});
    });
}

} // namespace Quorvex
