/*
 * Checks the peer-to-peer datagrams at byte level: what the writers put in a buffer, and which
 * lengths and counts the parsers accept. The writers return the length used, and Bytes cuts a
 * shared buffer to it before the comparison with literals joined by Concat. Addresses travel as
 * 16-byte images with the port high byte first, while the other numbers go low byte first. The
 * later tests feed written datagrams back, shortened or patched, to find the exact limit at which
 * a parser refuses.
 */
#include "net/udp_datagram.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::NetAddress;

namespace {

// Copies only the written part, so leftovers of a longer datagram written earlier to the same
// buffer do not disturb a comparison. The length must not exceed the buffer.
std::vector<uint8_t> Bytes(std::span<const uint8_t> buffer, size_t length) {
    return std::vector<uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
}

// 10.1.2.3:10800 as a sockaddr_in image: family 2 LE, port 0x2A30 BE, address, 8 zeros.
const std::vector<uint8_t> kImage = {0x02, 0x00, 0x2A, 0x30, 10, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0};
// The same address as kImage, since 10800 is 0x2A30; the two must change together.
const NetAddress kHost = NetAddress::IPv4(10, 1, 2, 3, 10800);

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

TEST(UdpDatagram, EveryDatagramHasItsGoldenBytes) {
    std::vector<uint8_t> buffer(udp_wire::kMaxDatagram);
    const NetAddress other = NetAddress::IPv4(192, 168, 0, 1, 1);
    const std::vector<uint8_t> otherImage = {0x02, 0x00, 0x00, 0x01, 192, 168, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};

    // Type byte, two 16-byte images and a 4-byte number: 37 bytes, the minimum that the parser
    // test below uses.
    size_t length = udp_wire::WriteProbe(buffer, kHost, other, 0x1234);
    EXPECT_EQ(Bytes(buffer, length), Concat({{0x01}, kImage, otherImage, {0x34, 0x12, 0, 0}}));

    length = udp_wire::WriteProbeReply(buffer, kHost);
    EXPECT_EQ(Bytes(buffer, length), Concat({{0x02}, kImage, {0, 0, 0, 0}}));

    length = udp_wire::WriteProbeAck(buffer);
    EXPECT_EQ(Bytes(buffer, length), (std::vector<uint8_t>{0x03}));

    length = udp_wire::WriteKeepAlive(buffer, 0x01020304);
    EXPECT_EQ(Bytes(buffer, length), (std::vector<uint8_t>{0x04, 0x04, 0x03, 0x02, 0x01}));

    udp_wire::Identifier id{};
    for (size_t i = 0; i < id.size(); ++i)
        id[i] = static_cast<uint8_t>(0xA0 + i);
    const std::vector<uint8_t> payload = {'x', 'y', 'z'};
    // The argument 0x104 goes out as 04 00, so its high byte is lost. The number 0x2A30 appears as
    // 30 2A here, the reverse of the port's order in an address image. The payload length takes 4
    // bytes before the payload.
    length = udp_wire::WriteJoin(buffer, id, 0x2A30, 0x104, payload);
    std::vector<uint8_t> join = Concat({{0x05},
                                        std::vector<uint8_t>(id.begin(), id.end()),
                                        {0x30, 0x2A, 0x04, 0x00, 0x03, 0x00, 0x00, 0x00},
                                        payload});
    EXPECT_EQ(Bytes(buffer, length), join);

    const std::vector<uint8_t> reply = {0xAA, 0xBB};
    // The header is 1 + 2 + 2 + 4 + 4 = 13 bytes. The signed -2 goes out in two's complement as FE
    // FF FF FF, followed by the payload length.
    length = udp_wire::WriteJoinAccept(buffer, 3, 0x2A30, -2, reply);
    EXPECT_EQ(Bytes(buffer, length), (std::vector<uint8_t>{0x06, 0x03, 0x00, 0x30, 0x2A, 0xFE, 0xFF, 0xFF, 0xFF, 0x02,
                                                           0x00, 0x00, 0x00, 0xAA, 0xBB}));

    length = udp_wire::WriteJoinRefuse(buffer, 1);
    EXPECT_EQ(Bytes(buffer, length), (std::vector<uint8_t>{0x07, 0x01, 0x00, 0x00, 0x00}));

    // A redirect has a fixed size: 1 + 4 + 4 * 16 = 69 bytes. The buffer still holds bytes of
    // earlier datagrams, so the 48 expected zeros show that the writer clears the three unused
    // slots.
    const NetAddress one[1] = {kHost};
    length = udp_wire::WriteRedirect(buffer, one);
    EXPECT_EQ(Bytes(buffer, length), Concat({{0x08, 0x01, 0x00, 0x00, 0x00}, kImage, std::vector<uint8_t>(48, 0)}));
    EXPECT_EQ(length, 69u) << "a redirect listing one peer is still 69 bytes";

    length = udp_wire::WriteDisconnect(buffer);
    EXPECT_EQ(Bytes(buffer, length), (std::vector<uint8_t>{0x0B}));
}

// A hint below 1024 is an offset added to the source port, and one from 1024 up is the port
// itself. The sum wraps at 16 bits: 65535 + 1023 = 66558, less 65536, is 1022.
TEST(UdpDatagram, IntroducedPortFollowsTheHint) {
    struct Case {
        uint16_t source, hint, expected;
    };
    const Case cases[] = {{40000, 5, 40005}, {40000, 1024, 1024}, {5, 1024, 1024}, {65535, 1023, 1022}, {7, 0, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(udp_wire::IntroducedPort(c.source, c.hint), c.expected) << c.source << " + " << c.hint;
}

TEST(UdpDatagram, AddressImagesRoundTripAndCompareHostAndPortOnly) {
    const udp_wire::WireAddress image = udp_wire::EncodeAddress(kHost);
    NetAddress decoded;
    ASSERT_TRUE(udp_wire::DecodeAddress(image.data(), decoded));
    EXPECT_EQ(decoded, kHost);

    // Byte 0 is the low byte of the family and byte 12 lies in the zero tail. Neither counts in
    // the comparison, yet the changed family alone makes decoding fail, so a match does not
    // promise a decodable image.
    udp_wire::WireAddress changedFamily = image;
    changedFamily[0] = 7;
    changedFamily[12] = 9;
    EXPECT_TRUE(udp_wire::SameHostAndPort(image.data(), changedFamily.data())) << "family and zero bytes not compared";
    EXPECT_FALSE(udp_wire::DecodeAddress(changedFamily.data(), decoded)) << "only family 2 holds an address";

    const udp_wire::WireAddress otherPort = udp_wire::EncodeAddress(kHost.WithPort(10801));
    EXPECT_FALSE(udp_wire::SameHostAndPort(image.data(), otherPort.data()));

    // IPv6 addresses still encode to an image that compares equal for the same address and port,
    // but it cannot be decoded back.
    const udp_wire::WireAddress v6 = udp_wire::EncodeAddress(NetAddress::LoopbackV6(9));
    EXPECT_TRUE(udp_wire::SameHostAndPort(v6.data(), udp_wire::EncodeAddress(NetAddress::LoopbackV6(9)).data()));
    EXPECT_FALSE(udp_wire::DecodeAddress(v6.data(), decoded)) << "an IPv6 image cannot name a peer to reach";
}

TEST(UdpDatagram, ParsersCheckEveryLengthAgainstTheDatagram) {
    std::vector<uint8_t> buffer(udp_wire::kMaxDatagram);
    udp_wire::Identifier id{};

    // A join whose payload length points past the end is refused; one that fits is read.
    size_t length = udp_wire::WriteJoin(buffer, id, 1, 1, std::vector<uint8_t>(200, 7));
    udp_wire::JoinView join{};
    EXPECT_TRUE(udp_wire::ParseJoin(std::span<const uint8_t>(buffer.data(), length), join));
    EXPECT_EQ(join.payload.size(), 200u);
    EXPECT_FALSE(udp_wire::ParseJoin(std::span<const uint8_t>(buffer.data(), length - 1), join));
    EXPECT_FALSE(udp_wire::ParseJoin(std::span<const uint8_t>(buffer.data(), 24), join));

    length = udp_wire::WriteJoinAccept(buffer, 0, 1, 16, std::vector<uint8_t>(68, 1));
    udp_wire::JoinAcceptView accept{};
    EXPECT_TRUE(udp_wire::ParseJoinAccept(std::span<const uint8_t>(buffer.data(), length), accept));
    EXPECT_FALSE(udp_wire::ParseJoinAccept(std::span<const uint8_t>(buffer.data(), length - 1), accept));

    // For datagrams without a payload the minimum is their full size, so one byte less must fail.
    // The bytes come from the join accept written above, whose type byte is 0x06: these parsers go
    // by length and do not check the type.
    struct Fixed {
        const char* name;
        size_t minimum;
        std::function<bool(std::span<const uint8_t>)> parse;
    };
    // The lambdas capture these by reference, so they have to outlive the table.
    udp_wire::ProbeView probe{};
    const uint8_t* address = nullptr;
    uint32_t capacity = 0;
    int32_t code = 0;
    const Fixed fixed[] = {
        {"probe", 37, [&](auto d) { return udp_wire::ParseProbe(d, probe); }},
        {"probe reply", 21, [&](auto d) { return udp_wire::ParseProbeReply(d, address); }},
        {"keep-alive", 5, [&](auto d) { return udp_wire::ParseKeepAlive(d, capacity); }},
        {"refuse", 5, [&](auto d) { return udp_wire::ParseJoinRefuse(d, code); }},
    };
    for (const Fixed& f : fixed) {
        EXPECT_TRUE(f.parse(std::span<const uint8_t>(buffer.data(), f.minimum))) << f.name;
        EXPECT_FALSE(f.parse(std::span<const uint8_t>(buffer.data(), f.minimum - 1))) << f.name;
    }
}

// The count is read as a signed number. Zero and negative counts are refused, and counts above the
// four slots are accepted but cut to 4, so a reader that loops up to view.count stays inside the
// datagram.
TEST(UdpDatagram, RedirectCountsAreChecked) {
    std::vector<uint8_t> buffer(69);
    const NetAddress peers[4] = {kHost, kHost.WithPort(2), kHost.WithPort(3), kHost.WithPort(4)};
    udp_wire::WriteRedirect(buffer, peers);
    struct Case {
        int32_t count;
        bool accepted;
        size_t used;
    };
    const Case cases[] = {{0, false, 0}, {-1, false, 0}, {1, true, 1},
                          {4, true, 4},  {5, true, 4},   {INT32_MAX, true, 4}};
    for (const Case& c : cases) {
        // The conversion to unsigned makes the shifts well defined for -1, which becomes FF FF FF
        // FF on the wire.
        const auto count = static_cast<uint32_t>(c.count);
        for (int i = 0; i < 4; ++i)
            buffer[1 + i] = static_cast<uint8_t>(count >> (8 * i));
        udp_wire::RedirectView view;
        EXPECT_EQ(udp_wire::ParseRedirect(buffer, view), c.accepted) << c.count;
        if (c.accepted) {
            EXPECT_EQ(view.count, c.used) << c.count;
        }
    }
    udp_wire::RedirectView view;
    // The buffer still holds INT32_MAX, a count accepted at 69 bytes, so it is the missing byte
    // that causes the refusal.
    EXPECT_FALSE(udp_wire::ParseRedirect(std::span<const uint8_t>(buffer.data(), 68), view));
}
