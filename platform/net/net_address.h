#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

enum class AddressFamily : uint8_t { None = 0, IPv4 = 4, IPv6 = 6 };

// An IP address with a port, independent of the socket headers. An IPv4 address sits in bytes 0..3
// of `ip` in network order; the port is held in host order.
struct NetAddress {
    AddressFamily family = AddressFamily::None;
    uint16_t port = 0;
    std::array<uint8_t, 16> ip{};

    static NetAddress IPv4(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t port);
    static NetAddress LoopbackV4(uint16_t port) { return IPv4(127, 0, 0, 1, port); }
    static NetAddress LoopbackV6(uint16_t port);
    static NetAddress AnyV4(uint16_t port) { return IPv4(0, 0, 0, 0, port); }

    bool IsValid() const { return family != AddressFamily::None; }
    // The IPv4 address as a 32-bit value of its network-order bytes (0 for other families).
    uint32_t IPv4Value() const;
    // The same host with another port.
    NetAddress WithPort(uint16_t newPort) const {
        NetAddress copy = *this;
        copy.port = newPort;
        return copy;
    }
    std::string ToString() const;

    bool operator==(const NetAddress& other) const = default;
};

// Numeric text only: dotted IPv4 or an IPv6 literal. False for anything else.
bool ParseNumericAddress(const char* text, uint16_t port, NetAddress& out);
// Numeric text, else a blocking host-name look-up whose first IPv4 address is used.
bool ResolveHost(const char* host, uint16_t port, NetAddress& out);

}  // namespace platform
