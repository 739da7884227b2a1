#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Quorvex::Server {

/// How the HTTP server guards itself against peers that take more than their share.
struct HttpOptions {
    /// Open connections from one address; the proxies that the server trusts have no limit.
    int MaxConnectionsPerSource = 256;
    /// The call bodies that may be in memory at once, all connections together.
    std::size_t MaxBodyBytesInFlight = std::size_t{64} * 1024 * 1024;
    /// The uploads that may be on their way to the disk at once.
    std::size_t MaxUploadBytesInFlight = std::size_t{256} * 1024 * 1024;
    /// The files that may be in memory at once on their way to peers that have yet to read them.
    std::size_t MaxDownloadBytesInFlight = std::size_t{256} * 1024 * 1024;
    /// Addresses, or networks such as "10.0.0.0/8", of proxies whose "X-Forwarded-For" tells the client's address.
    std::vector<std::string> TrustedProxies;
};

} // namespace Quorvex::Server
