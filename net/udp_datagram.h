#pragma once

// The datagrams of the UDP transport: their type byte, their wire records and the codecs between
// a record and its bytes. Integers are little-endian and unaligned; an address is the 16-byte
// image of a sockaddr_in (family 2 little-endian, port and IPv4 address in network order, 8 zero
// bytes).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/net/net_address.h"

enum UdpDatagramType : uint8_t {
    UDP_PROBE = 1,
    UDP_PROBE_REPLY = 2,
    UDP_PROBE_ACK = 3,
    UDP_KEEPALIVE = 4,
    UDP_JOIN = 5,
    UDP_JOIN_ACCEPT = 6,
    UDP_JOIN_REFUSE = 7,
    UDP_REDIRECT = 8,
    UDP_DISCONNECT = 11,
    UDP_TO_CLIENT = 13,
    UDP_TO_SERVER = 14,
};

namespace udp_wire {

// The largest datagram a node accepts; the receive buffer is one byte larger to tell it apart.
constexpr size_t kMaxDatagram = 1023;
constexpr size_t kReceiveBuffer = 1024;
// A session packet inside UDP_TO_CLIENT or UDP_TO_SERVER.
constexpr size_t kMaxSessionPacket = kMaxDatagram - 1;
constexpr size_t kIdentifierBytes = 16;
constexpr size_t kAddressBytes = 16;
constexpr size_t kRedirectEntries = 4;
// A join reply block the transport keeps per peer and sends again with a repeated accept: the
// session's block of the two names and the data-set flag.
constexpr size_t kMaxJoinReply = 68;
constexpr size_t kMaxJoinPayload = kMaxDatagram - 25;
// The bound on amplification a server keeps: no answer to a join is more than 5/4 of the join's
// own length. A player's join (25 + 40 bytes) draws at most an accept of 13 + 68 bytes (1.25
// times); a shorter join, which no client sends, gets no accept or redirect.
constexpr bool AnswerWithinBound(size_t answerLength, size_t requestLength) {
    return answerLength * 4 <= requestLength * 5;
}
// The largest answer to a join (an accept with a full reply block; a redirect is 69 bytes) and
// the shortest join that may draw it.
constexpr size_t kMaxJoinAnswer = 13 + kMaxJoinReply;
constexpr size_t kShortestAnsweredJoin = (kMaxJoinAnswer * 4 + 4) / 5;
static_assert(kShortestAnsweredJoin == 65 && AnswerWithinBound(kMaxJoinAnswer, kShortestAnsweredJoin) &&
              !AnswerWithinBound(kMaxJoinAnswer, kShortestAnsweredJoin - 1) && AnswerWithinBound(69, 65));

using Identifier = std::array<uint8_t, kIdentifierBytes>;
using WireAddress = std::array<uint8_t, kAddressBytes>;

// The sockaddr_in image of an address. IPv6 addresses do not fit it: they are written with family
// 10 and the last twelve bytes of the address, which keeps two images of one address equal but
// cannot be decoded.
WireAddress EncodeAddress(const platform::NetAddress& address);
// False unless the image holds an IPv4 address (family 2).
bool DecodeAddress(const uint8_t* image, platform::NetAddress& out);
// Equal IPv4 address and port (family and zero bytes are not compared).
bool SameHostAndPort(const uint8_t* a, const uint8_t* b);

// The port an introducer puts into UDP_PROBE_REPLY: the hint itself from 1024 up, else the
// received source port plus the hint (16-bit arithmetic).
uint16_t IntroducedPort(uint16_t sourcePort, uint16_t portHint);

// Wire records: byte arrays only, so that their sizes are the wire sizes.
struct ProbeRecord {
    uint8_t type;
    uint8_t destination[kAddressBytes];
    uint8_t target[kAddressBytes];
    uint8_t portHint[2];
    uint8_t reserved[2];
};
static_assert(sizeof(ProbeRecord) == 37);

struct ProbeReplyRecord {
    uint8_t type;
    uint8_t address[kAddressBytes];
    uint8_t reserved[4];
};
static_assert(sizeof(ProbeReplyRecord) == 21);

struct KeepAliveRecord {
    uint8_t type;
    uint8_t capacity[4];
};
static_assert(sizeof(KeepAliveRecord) == 5);

struct JoinHeader {
    uint8_t type;
    uint8_t identifier[kIdentifierBytes];
    uint8_t localPort[2];
    uint8_t peerLimit;
    uint8_t reserved1;
    uint8_t payloadLength[2];
    uint8_t reserved2[2];
};
static_assert(sizeof(JoinHeader) == 25);

struct JoinAcceptHeader {
    uint8_t type;
    uint8_t slot;
    uint8_t reserved1;
    uint8_t serverPort[2];
    uint8_t code[4];
    uint8_t replyLength[2];
    uint8_t reserved2[2];
};
static_assert(sizeof(JoinAcceptHeader) == 13);

struct JoinRefuseRecord {
    uint8_t type;
    uint8_t code[4];
};
static_assert(sizeof(JoinRefuseRecord) == 5);

struct RedirectRecord {
    uint8_t type;
    uint8_t count[4];
    uint8_t addresses[kRedirectEntries][kAddressBytes];
};
static_assert(sizeof(RedirectRecord) == 69);

// Builders: each writes the whole datagram into `out` and returns its length (0 when it does not
// fit). Reserved bytes are zero.
size_t WriteProbe(std::span<uint8_t> out, const platform::NetAddress& destination, const platform::NetAddress& target,
                  uint16_t portHint);
size_t WriteProbeReply(std::span<uint8_t> out, const platform::NetAddress& introduced);
size_t WriteProbeAck(std::span<uint8_t> out);
size_t WriteKeepAlive(std::span<uint8_t> out, uint32_t capacity);
// The join request: 25 bytes and the payload.
size_t WriteJoin(std::span<uint8_t> out, const Identifier& identifier, uint16_t localPort, uint32_t peerLimit,
                 std::span<const uint8_t> payload);
size_t WriteJoinAccept(std::span<uint8_t> out, uint8_t slot, uint16_t serverPort, int32_t code,
                       std::span<const uint8_t> reply);
size_t WriteJoinRefuse(std::span<uint8_t> out, int32_t code);
// `count` addresses (1..4); the remaining entries are zero.
size_t WriteRedirect(std::span<uint8_t> out, std::span<const platform::NetAddress> peers);
size_t WriteDisconnect(std::span<uint8_t> out);

// Parsed views of received datagrams. Each parser checks the datagram against its real length
// and returns false for one that is too short or whose lengths lie.
struct ProbeView {
    const uint8_t* destination;
    const uint8_t* target;
    uint16_t portHint;
    bool IsDirect() const { return SameHostAndPort(destination, target); }
};
bool ParseProbe(std::span<const uint8_t> datagram, ProbeView& out);
bool ParseProbeReply(std::span<const uint8_t> datagram, const uint8_t*& address);
bool ParseKeepAlive(std::span<const uint8_t> datagram, uint32_t& capacity);

struct JoinView {
    const uint8_t* identifier;
    std::span<const uint8_t> payload;
};
bool ParseJoin(std::span<const uint8_t> datagram, JoinView& out);

struct JoinAcceptView {
    uint8_t slot;
    int32_t code;
    std::span<const uint8_t> reply;
};
bool ParseJoinAccept(std::span<const uint8_t> datagram, JoinAcceptView& out);
bool ParseJoinRefuse(std::span<const uint8_t> datagram, int32_t& code);

// The listed addresses that hold IPv4 images, at most four. False for a datagram that is too
// short or whose count is below 1; a count above 4 is read as 4.
struct RedirectView {
    std::array<platform::NetAddress, kRedirectEntries> peers;
    size_t count = 0;
};
bool ParseRedirect(std::span<const uint8_t> datagram, RedirectView& out);

}  // namespace udp_wire
