#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct HttpRequest {
    std::string Method = "GET";
    /// Only http and https are followed.
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    float TimeoutSeconds = 20;
    /// A larger answer fails.
    std::size_t MaxResponseBytes = std::size_t{32} << 20;
};

struct HttpResponse {
    /// 0 when no whole answer arrived; `Error` then says why.
    int Status = 0;
    std::string Body;
    std::string Error;

    bool Ok() const { return Status >= 200 && Status < 300; }
};

/// Sends requests without holding up the frame, and hands the answers back on the thread that calls `Poll`.
class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    /// The client that goes out to the network, on a thread of its own. Destroying it drops the open requests.
    static std::unique_ptr<HttpClient> Create();
    /// Sends one request and waits for it: for tools, tests and worker threads.
    static HttpResponse SendAndWait(HttpRequest request);

    virtual ~HttpClient() = default;

    /// `onDone` runs once, inside a later `Poll`.
    virtual void Send(HttpRequest request, Callback onDone) = 0;
    /// Runs the callbacks of the finished requests. The main loop calls it once a frame.
    virtual void Poll() = 0;
    /// Blocks until every request so far has finished, so that a scripted run does not depend on the network's pace.
    virtual void WaitForAll() = 0;
};

} // namespace Platform
