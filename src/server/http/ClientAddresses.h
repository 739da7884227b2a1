#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/network_v4.hpp>
#include <boost/asio/ip/network_v6.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Quorvex::Server {

/// Tells where a request comes from: the peer's address or, when the peer is a proxy that the server trusts, the
/// address that the proxies in front of it name in "X-Forwarded-For". The nearest address that no trusted proxy has,
/// read from the right, is the client: what lies further left, the client may have written itself.
class ClientAddresses {
public:
    /// Each is an address or a network such as "10.0.0.0/8" or "fd00::/8". Throws on one that is neither.
    explicit ClientAddresses(const std::vector<std::string>& trustedProxies = {});

    bool IsTrusted(const boost::asio::ip::address& address) const;

    /// The client's address in its plain written form, an IPv4 one in IPv6 clothes undressed.
    std::string SourceOf(const boost::asio::ip::address& peer, std::string_view forwardedFor) const;

    /// The same form, for the peer alone.
    static boost::asio::ip::address Plain(const boost::asio::ip::address& address);

    /// Whether only this machine can reach a host to listen on. A name other than "localhost" may stand for anything.
    static bool IsLoopback(std::string_view host);

private:
    std::vector<boost::asio::ip::network_v4> _networks4;
    std::vector<boost::asio::ip::network_v6> _networks6;
};

} // namespace Quorvex::Server
