#pragma once

#include "protocol/Transport.h"

namespace Platform {
class HttpClient;
}

namespace Quorvex {

/// Reaches a `quorvex-server` at an http or https address, which may end in a proxy's path.
class HttpTransport final : public Protocol::Transport {
public:
    HttpTransport(Platform::HttpClient& client, std::string serverUrl);

    void Send(Protocol::WireRequest request, ReplyHandler onReply) override;

private:
    Platform::HttpClient& _client;
    /// Ends in one slash.
    std::string _baseUrl;
};

} // namespace Quorvex
