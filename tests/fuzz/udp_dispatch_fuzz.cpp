// The transport's receive dispatch under arbitrary datagrams from four loopback senders. Nothing
// reaches the network: every outgoing datagram goes to a hook that checks that no answer is
// larger than the datagram that drew it.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/network_udp.h"
#include "net/udp_datagram.h"

namespace {

thread_local size_t answeredBytes = 0;

class AcceptingHandler : public INetworkUDPEventProc {
public:
    int OnJoinRequest(uint32_t slot, int32_t* code, const uint8_t* payload, uint16_t payloadLength, const void** reply,
                      uint16_t* replyLength) override {
        *code = static_cast<int32_t>(slot);
        *reply = block;
        *replyLength = static_cast<uint16_t>(payloadLength > 0 ? payload[0] % sizeof block : sizeof block);
        return payloadLength > 1 && payload[1] == 9 ? kRefuse : kAccept;
    }
    void OnReceiveFromServer(const uint8_t* packet, uint32_t length) override { Touch(packet, length); }
    void OnReceiveFromClient(uint32_t, const uint8_t* packet, uint32_t length) override { Touch(packet, length); }
    void OnJoinAccepted(int32_t, const void* reply, uint16_t length) override {
        Touch(static_cast<const uint8_t*>(reply), length);
    }

    uint8_t block[68] = {};
    std::atomic<uint32_t> sum{0};

private:
    // Reads every byte handed over, so that an over-read shows under the sanitizers.
    void Touch(const uint8_t* bytes, uint32_t length) {
        uint32_t total = 0;
        for (uint32_t i = 0; i < length; ++i)
            total += bytes[i];
        sum.fetch_add(total);
    }
};

struct Harness {
    Harness() {
        udp.SetBindHost(platform::NetAddress::LoopbackV4(0));
        udp.SetTransmitHook(
            [](const platform::NetAddress&, const uint8_t*, size_t length) { answeredBytes += length; });
        udp.Drops().SetLogging(false);
        udp.SetHandler(&handler);
        udp_wire::Identifier id{};
        if (!udp.Open(id, 0))
            std::abort();
        udp.SetPeerLimit(3);
        for (uint16_t i = 0; i < 4; ++i)
            sources[i] = platform::NetAddress::LoopbackV4(static_cast<uint16_t>(40000 + i));
    }

    void Reconnect() {
        const UdpLinkState state = udp.GetState();
        if (state == Probing || state == Joining)
            return;
        udp.Connect("127.0.0.1", sources[0].port, "fuzz", 4);
    }

    AcceptingHandler handler;
    CNetworkUDP udp;
    platform::NetAddress sources[4];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness();
    if (size == 0)
        return 0;
    const uint8_t control = data[0];
    if (control & 0x80)
        harness->Reconnect();
    const platform::NetAddress& source = harness->sources[control & 3];
    // The rest is the datagram; the receive buffer would have cut it at 1024 bytes but reports
    // its true length, so longer inputs stand for oversized datagrams.
    std::vector<uint8_t> datagram(data + 1, data + size);
    answeredBytes = 0;
    harness->udp.Dispatch(source, datagram.data(), datagram.size());
    // No datagram draws more than the amplification bound allows (a join's accept is the largest
    // answer, 5/4 of the shortest join that may draw it).
    if (!udp_wire::AnswerWithinBound(answeredBytes, datagram.size()))
        std::abort();
    return 0;
}
