/*
 * Turns the UDP transport's messages into bytes and back. Writers check the room before storing
 * anything and return the datagram's length, or 0 with nothing written; those that fill a record
 * zero it first, so reserved fields and unused entries go out as zero. Parsers compare the
 * received size with the record size, and with any embedded length, before they fill their
 * outputs. They do not look at the type byte, so the caller must have chosen the parser by it.
 * Pointers and spans handed back refer into the datagram's own buffer and last only as long as it
 * does.
 */
#include "net/udp_datagram.h"

#include <algorithm>
#include <cstring>

#include "net/wire_bytes.h"

namespace udp_wire {

using platform::AddressFamily;
using platform::NetAddress;
using wire_bytes::GetU16;
using wire_bytes::GetU32;
using wire_bytes::PutU16;
using wire_bytes::PutU32;

namespace {

constexpr uint16_t kFamilyInet = 2;
// A wire value, independent of the host's own AF_INET6, which differs between systems.
constexpr uint16_t kFamilyInet6 = 10;

// High byte first, unlike PutU16: port 10800 (0x2A30) is stored as 2A 30.
void PutPortNetworkOrder(uint8_t* at, uint16_t port) {
    at[0] = static_cast<uint8_t>(port >> 8);
    at[1] = static_cast<uint8_t>(port);
}

uint16_t GetPortNetworkOrder(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] << 8 | at[1]);
}

// `length` includes any payload behind the record, so this one check covers the writer's later
// copies too. The cast relies on records made of bytes alone, which need no alignment. Zeroing
// comes first, so whatever a writer copies in afterwards must not lie inside `out`.
template <typename Record>
Record* Begin(std::span<uint8_t> out, size_t length) {
    if (out.size() < length)
        return nullptr;
    std::memset(out.data(), 0, length);
    return reinterpret_cast<Record*>(out.data());
}

}  // namespace

WireAddress EncodeAddress(const NetAddress& address) {
    WireAddress image{};
    if (address.family == AddressFamily::IPv6) {
        PutU16(&image[0], kFamilyInet6);
        PutPortNetworkOrder(&image[2], address.port);
        // Skips the first four of the sixteen address bytes, since only twelve remain after family
        // and port.
        std::memcpy(&image[4], address.ip.data() + 4, 12);
        return image;
    }
    // Every family other than IPv6 is written as IPv4. Bytes 8 to 15 keep the zeros of the
    // initialiser.
    PutU16(&image[0], kFamilyInet);
    PutPortNetworkOrder(&image[2], address.port);
    std::memcpy(&image[4], address.ip.data(), 4);
    return image;
}

// Leaves `out` untouched on failure, which lets ParseRedirect try the same slot again.
bool DecodeAddress(const uint8_t* image, NetAddress& out) {
    if (GetU16(image) != kFamilyInet)
        return false;
    out = NetAddress::IPv4(image[4], image[5], image[6], image[7], GetPortNetworkOrder(image + 2));
    return true;
}

bool SameHostAndPort(const uint8_t* a, const uint8_t* b) {
    // Bytes 2 to 7 are the two port bytes and the four address bytes, compared as stored.
    return std::memcmp(a + 2, b + 2, 6) == 0;
}

uint16_t IntroducedPort(uint16_t sourcePort, uint16_t portHint) {
    if (portHint >= 1024)
        return portHint;
    // A small hint is an offset: source port 50000 with hint 2 gives 50002, and 65535 with hint 1
    // wraps to 0.
    return static_cast<uint16_t>(sourcePort + portHint);
}

size_t WriteProbe(std::span<uint8_t> out, const NetAddress& destination, const NetAddress& target, uint16_t portHint) {
    auto* record = Begin<ProbeRecord>(out, sizeof(ProbeRecord));
    if (record == nullptr)
        return 0;
    record->type = UDP_PROBE;
    WireAddress image = EncodeAddress(destination);
    std::memcpy(record->destination, image.data(), kAddressBytes);
    image = EncodeAddress(target);
    std::memcpy(record->target, image.data(), kAddressBytes);
    PutU16(record->portHint, portHint);
    return sizeof(ProbeRecord);
}

size_t WriteProbeReply(std::span<uint8_t> out, const NetAddress& introduced) {
    auto* record = Begin<ProbeReplyRecord>(out, sizeof(ProbeReplyRecord));
    if (record == nullptr)
        return 0;
    record->type = UDP_PROBE_REPLY;
    WireAddress image = EncodeAddress(introduced);
    std::memcpy(record->address, image.data(), kAddressBytes);
    return sizeof(ProbeReplyRecord);
}

size_t WriteProbeAck(std::span<uint8_t> out) {
    if (out.empty())
        return 0;
    out[0] = UDP_PROBE_ACK;
    return 1;
}

size_t WriteKeepAlive(std::span<uint8_t> out, uint32_t capacity) {
    auto* record = Begin<KeepAliveRecord>(out, sizeof(KeepAliveRecord));
    if (record == nullptr)
        return 0;
    record->type = UDP_KEEPALIVE;
    PutU32(record->capacity, capacity);
    return sizeof(KeepAliveRecord);
}

size_t WriteJoin(std::span<uint8_t> out, const Identifier& identifier, uint16_t localPort, uint32_t peerLimit,
                 std::span<const uint8_t> payload) {
    // Bounds the payload at 998 bytes, so the datagram stays within kMaxDatagram and the length
    // fits its 16-bit field.
    if (payload.size() > kMaxJoinPayload)
        return 0;
    const size_t length = sizeof(JoinHeader) + payload.size();
    auto* header = Begin<JoinHeader>(out, length);
    if (header == nullptr)
        return 0;
    header->type = UDP_JOIN;
    std::memcpy(header->identifier, identifier.data(), kIdentifierBytes);
    PutU16(header->localPort, localPort);
    // Only the low 8 bits travel: a limit of 256 is sent as 0.
    header->peerLimit = static_cast<uint8_t>(peerLimit);
    PutU16(header->payloadLength, static_cast<uint16_t>(payload.size()));
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!payload.empty())
        std::memcpy(out.data() + sizeof(JoinHeader), payload.data(), payload.size());
    return length;
}

size_t WriteJoinAccept(std::span<uint8_t> out, uint8_t slot, uint16_t serverPort, int32_t code,
                       std::span<const uint8_t> reply) {
    // At most 1010 reply bytes, so that header and reply together stay within 1023.
    if (reply.size() > kMaxDatagram - sizeof(JoinAcceptHeader))
        return 0;
    const size_t length = sizeof(JoinAcceptHeader) + reply.size();
    auto* header = Begin<JoinAcceptHeader>(out, length);
    if (header == nullptr)
        return 0;
    header->type = UDP_JOIN_ACCEPT;
    header->slot = slot;
    PutU16(header->serverPort, serverPort);
    PutU32(header->code, static_cast<uint32_t>(code));
    PutU16(header->replyLength, static_cast<uint16_t>(reply.size()));
    if (!reply.empty())
        std::memcpy(out.data() + sizeof(JoinAcceptHeader), reply.data(), reply.size());
    return length;
}

size_t WriteJoinRefuse(std::span<uint8_t> out, int32_t code) {
    auto* record = Begin<JoinRefuseRecord>(out, sizeof(JoinRefuseRecord));
    if (record == nullptr)
        return 0;
    record->type = UDP_JOIN_REFUSE;
    PutU32(record->code, static_cast<uint32_t>(code));
    return sizeof(JoinRefuseRecord);
}

size_t WriteRedirect(std::span<uint8_t> out, std::span<const NetAddress> peers) {
    if (peers.empty() || peers.size() > kRedirectEntries)
        return 0;
    auto* record = Begin<RedirectRecord>(out, sizeof(RedirectRecord));
    if (record == nullptr)
        return 0;
    record->type = UDP_REDIRECT;
    PutU32(record->count, static_cast<uint32_t>(peers.size()));
    for (size_t i = 0; i < peers.size(); ++i) {
        WireAddress image = EncodeAddress(peers[i]);
        std::memcpy(record->addresses[i], image.data(), kAddressBytes);
    }
    // The length is 69 bytes however many peers are listed; the count tells the reader which
    // entries are filled.
    return sizeof(RedirectRecord);
}

size_t WriteDisconnect(std::span<uint8_t> out) {
    if (out.empty())
        return 0;
    out[0] = UDP_DISCONNECT;
    return 1;
}

bool ParseProbe(std::span<const uint8_t> datagram, ProbeView& out) {
    if (datagram.size() < sizeof(ProbeRecord))
        return false;
    const auto* record = reinterpret_cast<const ProbeRecord*>(datagram.data());
    out.destination = record->destination;
    out.target = record->target;
    out.portHint = GetU16(record->portHint);
    return true;
}

bool ParseProbeReply(std::span<const uint8_t> datagram, const uint8_t*& address) {
    if (datagram.size() < sizeof(ProbeReplyRecord))
        return false;
    address = reinterpret_cast<const ProbeReplyRecord*>(datagram.data())->address;
    return true;
}

bool ParseKeepAlive(std::span<const uint8_t> datagram, uint32_t& capacity) {
    if (datagram.size() < sizeof(KeepAliveRecord))
        return false;
    capacity = GetU32(reinterpret_cast<const KeepAliveRecord*>(datagram.data())->capacity);
    return true;
}

bool ParseJoin(std::span<const uint8_t> datagram, JoinView& out) {
    if (datagram.size() < sizeof(JoinHeader))
        return false;
    const auto* header = reinterpret_cast<const JoinHeader*>(datagram.data());
    const size_t length = GetU16(header->payloadLength);
    // The sum cannot overflow, as the length comes from 16 bits. A 65-byte datagram may claim up
    // to 40 payload bytes; 41 is refused. Bytes beyond the claimed length are accepted and left
    // out of the view.
    if (sizeof(JoinHeader) + length > datagram.size())
        return false;
    out.identifier = header->identifier;
    out.payload = datagram.subspan(sizeof(JoinHeader), length);
    return true;
}

bool ParseJoinAccept(std::span<const uint8_t> datagram, JoinAcceptView& out) {
    if (datagram.size() < sizeof(JoinAcceptHeader))
        return false;
    const auto* header = reinterpret_cast<const JoinAcceptHeader*>(datagram.data());
    const size_t length = GetU16(header->replyLength);
    if (sizeof(JoinAcceptHeader) + length > datagram.size())
        return false;
    out.slot = header->slot;
    // The code travels as its 32-bit pattern, so negative values survive the round trip.
    out.code = static_cast<int32_t>(GetU32(header->code));
    out.reply = datagram.subspan(sizeof(JoinAcceptHeader), length);
    return true;
}

bool ParseJoinRefuse(std::span<const uint8_t> datagram, int32_t& code) {
    if (datagram.size() < sizeof(JoinRefuseRecord))
        return false;
    code = static_cast<int32_t>(GetU32(reinterpret_cast<const JoinRefuseRecord*>(datagram.data())->code));
    return true;
}

bool ParseRedirect(std::span<const uint8_t> datagram, RedirectView& out) {
    if (datagram.size() < sizeof(RedirectRecord))
        return false;
    const auto* record = reinterpret_cast<const RedirectRecord*>(datagram.data());
    // Read as signed, so 0xFFFFFFFF becomes -1 and is refused here, before the cast to size_t
    // could make it huge.
    const int32_t count = static_cast<int32_t>(GetU32(record->count));
    if (count < 1)
        return false;
    const size_t listed = std::min<size_t>(static_cast<size_t>(count), kRedirectEntries);
    out.count = 0;
    for (size_t i = 0; i < listed; ++i) {
        // Advancing only on success packs the usable addresses to the front: if the second of
        // three entries is not IPv4, the third lands in peers[1] and the count is 2. Entries from
        // `count` onwards are not meaningful.
        if (DecodeAddress(record->addresses[i], out.peers[out.count]))
            ++out.count;
    }
    return out.count > 0;
}

}  // namespace udp_wire
