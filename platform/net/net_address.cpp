/*
 * Builds, prints and parses addresses, with every IP kept as network-order bytes and the port in
 * host order. ResolveHost first tries the text as a numeric address and only then asks the
 * system's resolver, which may block. Both parsing functions write their result only on success,
 * so a caller's earlier address survives a failure.
 */
#include "platform/net/net_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>

namespace platform {

NetAddress NetAddress::IPv4(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t port) {
    NetAddress address;
    address.family = AddressFamily::IPv4;
    address.port = port;
    address.ip[0] = a;
    address.ip[1] = b;
    address.ip[2] = c;
    address.ip[3] = d;
    return address;
}

NetAddress NetAddress::LoopbackV6(uint16_t port) {
    NetAddress address;
    address.family = AddressFamily::IPv6;
    address.port = port;
    // The other fifteen bytes are already zero from the member's initialiser, which makes this
    // ::1.
    address.ip[15] = 1;
    return address;
}

uint32_t NetAddress::IPv4Value() const {
    if (family != AddressFamily::IPv4)
        return 0;
    return uint32_t{ip[0]} << 24 | uint32_t{ip[1]} << 16 | uint32_t{ip[2]} << 8 | ip[3];
}

std::string NetAddress::ToString() const {
    // The dash stays for an address without a family, which prints as "-:0" when its port is 0.
    char text[INET6_ADDRSTRLEN] = "-";
    if (family == AddressFamily::IPv4)
        inet_ntop(AF_INET, ip.data(), text, sizeof text);
    else if (family == AddressFamily::IPv6)
        inet_ntop(AF_INET6, ip.data(), text, sizeof text);
    // Brackets keep the colons of the address apart from the one before the port, as in
    // "[::1]:80".
    if (family == AddressFamily::IPv6)
        return "[" + std::string(text) + "]:" + std::to_string(port);
    return std::string(text) + ":" + std::to_string(port);
}

bool ParseNumericAddress(const char* text, uint16_t port, NetAddress& out) {
    if (text == nullptr)
        return false;
    NetAddress address;
    address.port = port;
    if (inet_pton(AF_INET, text, address.ip.data()) == 1) {
        address.family = AddressFamily::IPv4;
    } else if (inet_pton(AF_INET6, text, address.ip.data()) == 1) {
        address.family = AddressFamily::IPv6;
    } else {
        return false;
    }
    out = address;
    return true;
}

bool ResolveHost(const char* host, uint16_t port, NetAddress& out) {
    if (host == nullptr || *host == '\0')
        return false;
    if (ParseNumericAddress(host, port, out))
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing the same address once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &results) != 0 || results == nullptr)
        return false;
    bool found = false;
    // Ends through the flag rather than a return, so that the list is freed on success too.
    for (addrinfo* entry = results; entry != nullptr && !found; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || entry->ai_addrlen < sizeof(sockaddr_in))
            continue;
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        NetAddress address;
        address.family = AddressFamily::IPv4;
        address.port = port;
        // sin_addr is already in network order, as ip is, so the bytes are copied without
        // swapping.
        std::memcpy(address.ip.data(), &v4->sin_addr, 4);
        out = address;
        found = true;
    }
    freeaddrinfo(results);
    return found;
}

}  // namespace platform
