/*
 * Owns one descriptor and converts between NetAddress and the system's socket addresses at each
 * call. Open sets fd_ and family_ together once the bind has succeeded, and Close resets both, so
 * fd_ of -1 marks a closed socket throughout. family_ decides which form a destination takes when
 * sending. To end a receive on another thread, call Shutdown, let that thread return, and then
 * call Close.
 */
#include "platform/net/udp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr uint8_t kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

// Fills out for a socket of the given family and returns the length used. 0 means that an IPv4
// socket cannot express the address, which SendTo turns into a failure.
socklen_t ToSockaddr(const NetAddress& address, AddressFamily socketFamily, sockaddr_storage& out) {
    std::memset(&out, 0, sizeof out);
    if (socketFamily == AddressFamily::IPv6) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&out);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(address.port);
        if (address.family == AddressFamily::IPv4) {
            std::memcpy(v6->sin6_addr.s6_addr, kMappedPrefix, 12);
            std::memcpy(v6->sin6_addr.s6_addr + 12, address.ip.data(), 4);
        } else {
            std::memcpy(v6->sin6_addr.s6_addr, address.ip.data(), 16);
        }
        return sizeof(sockaddr_in6);
    }
    if (address.family != AddressFamily::IPv4)
        return 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
    v4->sin_family = AF_INET;
    v4->sin_port = htons(address.port);
    std::memcpy(&v4->sin_addr, address.ip.data(), 4);
    return sizeof(sockaddr_in);
}

// The reverse of ToSockaddr: a mapped address comes back as plain IPv4, so it compares equal to
// one built by NetAddress::IPv4. An unknown family leaves the result invalid, with port 0.
NetAddress FromSockaddr(const sockaddr_storage& in) {
    NetAddress address;
    if (in.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&in);
        address.family = AddressFamily::IPv4;
        address.port = ntohs(v4->sin_port);
        std::memcpy(address.ip.data(), &v4->sin_addr, 4);
    } else if (in.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&in);
        address.port = ntohs(v6->sin6_port);
        if (std::memcmp(v6->sin6_addr.s6_addr, kMappedPrefix, 12) == 0) {
            address.family = AddressFamily::IPv4;
            std::memcpy(address.ip.data(), v6->sin6_addr.s6_addr + 12, 4);
        } else {
            address.family = AddressFamily::IPv6;
            std::memcpy(address.ip.data(), v6->sin6_addr.s6_addr, 16);
        }
    }
    return address;
}

}  // namespace

bool UdpSocket::Open(const NetAddress& bindAddress, bool* created) {
    // Reopening releases the earlier descriptor first, so a failure further down leaves the socket
    // closed rather than on its old address.
    Close();
    if (created != nullptr)
        *created = false;
    if (!bindAddress.IsValid())
        return false;
    const int domain = bindAddress.family == AddressFamily::IPv6 ? AF_INET6 : AF_INET;
    int fd = socket(domain, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (created != nullptr)
        *created = true;
    if (domain == AF_INET6) {
        // Has to be cleared before the bind. Where the system's default is IPv6 only, IPv4 peers
        // could not be reached through mapped addresses otherwise.
        int off = 0;
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    }
    sockaddr_storage local{};
    socklen_t length = ToSockaddr(bindAddress, bindAddress.family, local);
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), length) != 0) {
        // close may overwrite errno, and the caller is promised the error of the bind.
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    fd_ = fd;
    family_ = bindAddress.family;
    return true;
}

// Keeps the descriptor open, so its number cannot be given to another file while a thread is still
// receiving on it.
void UdpSocket::Shutdown() {
    // On an unconnected UDP socket this reports ENOTCONN but still wakes a blocked receive.
    if (fd_ >= 0)
        ::shutdown(fd_, SHUT_RDWR);
}

// Resetting fd_ makes a second call do nothing, so the destructor may follow an explicit Close.
void UdpSocket::Close() {
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    family_ = AddressFamily::None;
}

uint16_t UdpSocket::LocalPort() const {
    if (fd_ < 0)
        return 0;
    // Asks the system rather than remembering the port given to Open, which may have been 0 for
    // any free one.
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return 0;
    return FromSockaddr(local).port;
}

int UdpSocket::SendTo(const NetAddress& destination, const void* data, size_t length) {
    if (fd_ < 0)
        return -1;
    sockaddr_storage target{};
    socklen_t targetLength = ToSockaddr(destination, family_, target);
    if (targetLength == 0)
        return -1;
    // MSG_DONTWAIT turns a full send buffer into an immediate -1, and MSG_NOSIGNAL keeps a failed
    // send from raising SIGPIPE.
    ssize_t sent =
        ::sendto(fd_, data, length, MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&target), targetLength);
    return sent < 0 ? -1 : static_cast<int>(sent);
}

int UdpSocket::ReceiveFrom(void* buffer, size_t capacity, NetAddress& source) {
    if (fd_ < 0)
        return -1;
    for (;;) {
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        // MSG_TRUNC makes the call return the datagram's full length: 1500 bytes arriving for a
        // capacity of 1024 return 1500, with 1024 stored. Callers must compare the result with
        // capacity before reading that many bytes.
        ssize_t received =
            ::recvfrom(fd_, buffer, capacity, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received < 0) {
            // A signal handler interrupted the wait. The retry starts with a fresh fromLength,
            // because the call uses it for both input and output.
            if (errno == EINTR)
                continue;
            return -1;
        }
        // A shut-down socket returns 0 bytes with no sender.
        if (received == 0 && fromLength == 0)
            return -1;
        // An empty datagram from a real sender also gets here and returns 0, so 0 is not a
        // failure. The source is written only on this path.
        source = FromSockaddr(from);
        return static_cast<int>(received);
    }
}

bool UdpSocket::WaitReadable(uint32_t milliseconds) {
    if (fd_ < 0)
        return false;
    pollfd entry{fd_, POLLIN, 0};
    // poll takes a negative time as no limit, so 0xFFFFFFFF, which becomes -1 here, waits until
    // something happens.
    int ready = ::poll(&entry, 1, static_cast<int>(milliseconds));
    return ready > 0 && (entry.revents & POLLIN) != 0;
}

bool UdpSocket::WaitAnyReadable(UdpSocket* const* sockets, size_t count, uint32_t milliseconds, bool* ready) {
    constexpr size_t kMaxSockets = 8;
    pollfd entries[kMaxSockets] = {};
    // Only the first kMaxSockets sockets are watched, and entries of ready beyond them are not
    // written.
    count = count < kMaxSockets ? count : kMaxSockets;
    for (size_t i = 0; i < count; ++i) {
        // A closed socket puts -1 here; poll skips negative descriptors, so its ready flag stays
        // false.
        entries[i].fd = sockets[i]->fd_;
        entries[i].events = POLLIN;
        ready[i] = false;
    }
    if (::poll(entries, count, static_cast<int>(milliseconds)) <= 0)
        return false;
    for (size_t i = 0; i < count; ++i)
        ready[i] = (entries[i].revents & POLLIN) != 0;
    return true;
}

}  // namespace platform
