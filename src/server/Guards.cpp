/*
 * Reduces a source's address to the key it is counted by.
 */
#include "server/Guards.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace Quorvex::Server {

std::string NetworkOf(std::string_view source) {
    constexpr std::size_t SubscriberBytes = 8;
    std::string text(source);
    in6_addr address{};
    // Mapped IPv4 stays whole: its address lies in the bytes cleared below, so all such clients
    // would share one key.
    if (inet_pton(AF_INET6, text.c_str(), &address) != 1 || IN6_IS_ADDR_V4MAPPED(&address)) {
        return text;
    }
    std::fill(std::begin(address.s6_addr) + SubscriberBytes, std::end(address.s6_addr), 0);
    std::array<char, INET6_ADDRSTRLEN> network{};
    inet_ntop(AF_INET6, &address, network.data(), network.size());
    return std::string(network.data()) + "/64";
}

} // namespace Quorvex::Server
