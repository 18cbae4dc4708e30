#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/util/handle_manager.h"
#include "net/udp_datagram.h"
#include "platform/net/net_address.h"

// One data datagram waiting in the transport's send queue. `type` and `payload` lie next to each
// other: the datagram on the wire is the `length` bytes that begin at `type`.
struct NET_PACKET_UDP_BUFFER {
    platform::NetAddress address;
    // The transport clock when the datagram was queued.
    uint32_t createdMs = 0;
    // 0: always sent; otherwise not sent once this many milliseconds have passed since createdMs.
    uint32_t lifetimeMs = 0;
    // Bytes sent: payload length + 1.
    uint32_t length = 0;
    uint8_t type = 0;
    uint8_t payload[udp_wire::kMaxDatagram] = {};

    const uint8_t* Datagram() const { return &type; }
};
static_assert(offsetof(NET_PACKET_UDP_BUFFER, payload) == offsetof(NET_PACKET_UDP_BUFFER, type) + 1);

// The store of queued datagrams: buffers never move and are recycled, so after the first few
// datagrams nothing is allocated per send.
using UdpPacketStore = CHandleManager<NET_PACKET_UDP_BUFFER>;
