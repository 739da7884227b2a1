#include "server/http/ClientAddresses.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quorvex::Server {

namespace asio = boost::asio;

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

ClientAddresses::ClientAddresses(const std::vector<std::string>& trustedProxies) {
    for (const std::string& proxy : trustedProxies) {
        boost::system::error_code error;
        const std::string_view text = proxy;
        const bool isNetwork = text.find('/') != text.npos;
        if (text.find(':') != text.npos) {
            _networks6.push_back(isNetwork ? asio::ip::make_network_v6(text, error)
                                           : asio::ip::network_v6(asio::ip::make_address_v6(text, error), 128));
        } else {
            _networks4.push_back(isNetwork ? asio::ip::make_network_v4(text, error)
                                           : asio::ip::network_v4(asio::ip::make_address_v4(text, error), 32));
        }
        if (error) {
            throw std::runtime_error(fmt::format("\"{}\" is neither an address nor a network.", proxy));
        }
    }
}

asio::ip::address ClientAddresses::Plain(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

bool ClientAddresses::IsLoopback(std::string_view host) {
    boost::system::error_code error;
    const asio::ip::address address = asio::ip::make_address(host, error);
    return error ? host == "localhost" : Plain(address).is_loopback();
}

bool ClientAddresses::IsTrusted(const asio::ip::address& address) const {
    const asio::ip::address plain = Plain(address);
    if (plain.is_v4()) {
        return std::ranges::any_of(_networks4, [&](const asio::ip::network_v4& network) {
            return asio::ip::network_v4(plain.to_v4(), 32).is_subnet_of(network) || network.address() == plain.to_v4();
        });
    }
    return std::ranges::any_of(_networks6, [&](const asio::ip::network_v6& network) {
        return asio::ip::network_v6(plain.to_v6(), 128).is_subnet_of(network) || network.address() == plain.to_v6();
    });
}

std::string ClientAddresses::SourceOf(const asio::ip::address& peer, std::string_view forwardedFor) const {
    asio::ip::address source = Plain(peer);
    if (!IsTrusted(source)) {
        return source.to_string();
    }
    for (std::string_view rest = forwardedFor; !rest.empty();) {
        const std::size_t comma = rest.rfind(',');
        std::string_view entry = Trimmed(comma == rest.npos ? rest : rest.substr(comma + 1));
        rest = rest.substr(0, comma == rest.npos ? 0 : comma);
        if (entry.starts_with('[') && entry.find(']') != entry.npos) {
            entry = entry.substr(1, entry.find(']') - 1);
        }
        boost::system::error_code error;
        const asio::ip::address named = asio::ip::make_address(entry, error);
        if (error) {
            // Not written by a proxy of ours: the last one that we believe is where it came from.
            break;
        }
        source = Plain(named);
        if (!IsTrusted(source)) {
            break;
        }
    }
    return source.to_string();
}

} // namespace Quorvex::Server
