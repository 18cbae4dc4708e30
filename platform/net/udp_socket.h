#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/net/net_address.h"

namespace platform {

// One UDP socket. A socket bound to an IPv6 address also reaches IPv4 peers (their addresses are
// mapped in and out), so callers never see a mapped address.
class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket() { Close(); }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Creates the socket and binds it (port 0: any free port). False, with nothing held, on failure;
    // `created` (when given) then tells whether the socket was made and only the bind failed. errno
    // keeps the failed call's error.
    bool Open(const NetAddress& bindAddress, bool* created = nullptr);
    // Ends the blocking receive of another thread: it returns -1 from then on.
    void Shutdown();
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // The port the socket is bound to (0 when closed).
    uint16_t LocalPort() const;
    AddressFamily Family() const { return family_; }

    // Bytes sent, or -1. Never blocks for long: a full send buffer drops the datagram.
    int SendTo(const NetAddress& destination, const void* data, size_t length);
    // Blocks until a datagram arrives or the socket is shut down. Returns the datagram's true
    // length (which may exceed `capacity`; only `capacity` bytes are stored), or -1 on failure or
    // shut-down.
    int ReceiveFrom(void* buffer, size_t capacity, NetAddress& source);
    // True when a datagram is waiting within the time.
    bool WaitReadable(uint32_t milliseconds);
    // Waits until one of the sockets has a datagram or the time is up; `ready[i]` tells which.
    static bool WaitAnyReadable(UdpSocket* const* sockets, size_t count, uint32_t milliseconds, bool* ready);

private:
    int fd_ = -1;
    AddressFamily family_ = AddressFamily::None;
};

}  // namespace platform
