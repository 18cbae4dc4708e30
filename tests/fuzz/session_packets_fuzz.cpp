// Every session packet class reading arbitrary bytes: nothing is read past the end, and what was
// read is written back to bytes that read the same again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/session_packets.h"

namespace {

template <typename Packet, typename Same>
void Check(const uint8_t* data, size_t size, Same same) {
    Packet packet;
    if (!packet.Parse(data, size))
        return;
    uint8_t out[1024];
    const uint32_t length = packet.Serialize(out, sizeof out);
    if (length == 0)
        return;
    Packet again;
    if (!again.Parse(out, length) || !same(packet, again))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each parser sees a copy of exactly `size` bytes, so that a read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    const uint8_t* in = bytes.data();
    Check<CDPP_SCENE>(in, size, [](auto& a, auto& b) { return a.scene == b.scene; });
    Check<CDPP_SCENE_ACK>(in, size, [](auto& a, auto& b) { return a.scene == b.scene; });
    Check<CDPP_DELAY>(in, size, [](auto& a, auto& b) { return a.delay == b.delay; });
    Check<CDPP_REQ_INFO>(in, size, [](auto&, auto&) { return true; });
    Check<CDPP_TERMINATE>(in, size, [](auto&, auto&) { return true; });
    Check<CDPP_INPUT>(in, size,
                      [](auto& a, auto& b) { return a.frame == b.frame && a.scene == b.scene && a.words == b.words; });
    Check<CDPP_ACK_INFO>(in, size, [](auto& a, auto& b) {
        return a.deck[0] == b.deck[0] && a.deck[1] == b.deck[1] && a.seed == b.seed && a.matchId == b.matchId;
    });
    Check<CDPP_REPLAY>(
        in, size, [](auto& a, auto& b) { return a.words == b.words && a.position == b.position && a.end == b.end; });
    Check<CDPP_REQ_REPLAY>(in, size,
                           [](auto& a, auto& b) { return a.position == b.position && a.matchId == b.matchId; });
    return 0;
}
