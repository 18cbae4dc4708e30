/*
 * Sends a datagram between two UDP sockets over the loopback, ends a blocked receive from another
 * thread, and parses address text. The sending test opens on port 0 and asks LocalPort for the
 * port really bound, so no fixed port has to be free.
 */
#include "platform/net/udp_socket.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::NetAddress;
using platform::UdpSocket;

TEST(UdpSocket, SendsAndReceivesOnBothLoopbacksWithTheTrueLength) {
    for (const NetAddress& loopback : {NetAddress::LoopbackV4(0), NetAddress::LoopbackV6(0)}) {
        UdpSocket a;
        UdpSocket b;
        if (!a.Open(loopback)) {
            ASSERT_EQ(loopback.family, platform::AddressFamily::IPv6) << "IPv4 loopback must work";
            continue;
        }
        ASSERT_TRUE(b.Open(loopback));
        const NetAddress to = loopback.WithPort(b.LocalPort());
        const std::vector<uint8_t> big(1500, 7);
        ASSERT_EQ(a.SendTo(to, big.data(), big.size()), 1500);
        ASSERT_TRUE(b.WaitReadable(2000));
        // The buffer is smaller than the datagram: the 1500 returned is the datagram's length, not
        // the bytes stored, so a caller must compare it with the buffer size.
        uint8_t buffer[1024];
        NetAddress source;
        EXPECT_EQ(b.ReceiveFrom(buffer, sizeof buffer, source), 1500) << "longer than the buffer, and said so";
        EXPECT_EQ(source, loopback.WithPort(a.LocalPort()));
    }
}

TEST(UdpSocket, ShutdownEndsABlockedReceive) {
    UdpSocket socket;
    ASSERT_TRUE(socket.Open(NetAddress::LoopbackV4(0)));
    int result = 0;
    std::thread receiver([&] {
        uint8_t buffer[16];
        NetAddress source;
        result = socket.ReceiveFrom(buffer, sizeof buffer, source);
    });
    // The pause gives the receiver time to block in ReceiveFrom; the join below returns only once
    // that call has ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    socket.Shutdown();
    receiver.join();
    EXPECT_EQ(result, -1);
}

TEST(NetAddress, ParsesNumericTextOnly) {
    NetAddress address;
    ASSERT_TRUE(platform::ParseNumericAddress("127.0.0.1", 10800, address));
    EXPECT_EQ(address, NetAddress::LoopbackV4(10800));
    ASSERT_TRUE(platform::ParseNumericAddress("::1", 5, address));
    EXPECT_EQ(address, NetAddress::LoopbackV6(5));
    EXPECT_FALSE(platform::ParseNumericAddress("localhost", 1, address));
    EXPECT_FALSE(platform::ResolveHost("", 1, address));
}
