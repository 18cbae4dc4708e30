// The netplay sessions as a stranger on the network reaches them: a real host, a fighting client
// and a watcher, joined to one another through their real transports, with every datagram that
// would leave a node handed to the harness instead of the network. Each input is a list of steps:
// datagrams from a peer's address or a stranger's (raw, or a session packet the input describes),
// the queued traffic delivered between the three, the game thread's calls on any of them, and the
// clock moved on. When a step has cut the three apart (a disconnect, a drop), the next input
// starts from three freshly joined nodes.
//
// Input steps (each begins with an operation byte; the high bits of some name the node):
//   0  raw datagram:       node, length, bytes (Dispatch as it came, from the node's peer)
//   1  stranger datagram:  node, stranger, length, bytes
//   2  session packet:     node, packet kind, fields (wrapped as the node's peer sends it)
//   3  deliver:            count (datagrams of the harness's queue handed to their nodes)
//   4  game thread call:   node, call, argument
//   5  clock:              milliseconds / 4
//   6  transport datagram: node, from a stranger or the peer, kind, fields (a join, an accept, a
//                          refusal, a redirect, a keep-alive, a probe or a disconnect)
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/input/input_manager.h"
#include "game/save/profile.h"
#include "game/save/replay_store.h"
#include "net/join_records.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/session_packets.h"
#include "net/udp_datagram.h"
#include "platform/os/clock.h"

namespace {

// Time that moves only when the harness moves it; the transport's threads wait on it.
class DrivenClock : public NetClock {
public:
    uint32_t NowMs() override { return now_.load(); }
    void Wait(uint32_t milliseconds, StopSignal& stop) override {
        const uint32_t start = now_.load();
        while (now_.load() - start < milliseconds) {
            if (stop.WaitFor(1))
                return;
        }
    }
    void Advance(uint32_t milliseconds) { now_.fetch_add(milliseconds); }

private:
    std::atomic<uint32_t> now_{100000};
};

struct Datagram {
    platform::NetAddress from;
    platform::NetAddress to;
    std::vector<uint8_t> bytes;
};

// What the three nodes send, waiting to be delivered by the harness.
class Wire {
public:
    void Push(const platform::NetAddress& from, const platform::NetAddress& to, const uint8_t* data, size_t length) {
        std::lock_guard guard(lock_);
        if (queue_.size() < kMaxQueued)
            queue_.push_back({from, to, std::vector<uint8_t>(data, data + length)});
    }
    bool Pop(Datagram& out) {
        std::lock_guard guard(lock_);
        if (queue_.empty())
            return false;
        out = std::move(queue_.front());
        queue_.pop_front();
        return true;
    }
    void Clear() {
        std::lock_guard guard(lock_);
        queue_.clear();
    }

private:
    static constexpr size_t kMaxQueued = 512;
    std::mutex lock_;
    std::deque<Datagram> queue_;
};

constexpr int kHost = 0;
constexpr int kFighter = 1;
constexpr int kWatcher = 2;

const udp_wire::Identifier& GameIdentifier() {
    static const udp_wire::Identifier identifier = [] {
        udp_wire::Identifier id{};
        for (size_t i = 0; i < sizeof id; ++i)
            reinterpret_cast<uint8_t*>(&id)[i] = static_cast<uint8_t>(0x40 + i);
        return id;
    }();
    return identifier;
}

// Three sessions joined through the wire: host, fighting client and watcher.
class Nodes {
public:
    Nodes() {
        host_.SetPlayerName("Host", true);
        Open(host_, kHost);
        Open(fighter_, kFighter);
        Open(watcher_, kWatcher);
        JoinPayload fight;
        fight.kind = JoinPayload::kFight;
        fight.nameLength = 5;
        std::memcpy(fight.name, "Guest", 5);
        JoinPayload watch;
        watch.kind = JoinPayload::kWatch;
        joined_ = Join(fighter_, fight, [&] { return host_.clientJoined.load() != 0; }) &&
                  Join(watcher_, watch, [] { return true; });
        if (!joined_)
            return;
        host_.BeginNetworkMode(&inputs_[kHost], &profiles_[kHost], nullptr, &replays_[kHost]);
        fighter_.BeginNetworkMode(&inputs_[kFighter], &profiles_[kFighter], nullptr, &replays_[kFighter]);
        watcher_.BeginNetworkMode(nullptr, nullptr, nullptr, &replays_[kWatcher]);
        replays_[kHost].Reset(1, 0);
        replays_[kFighter].Reset(1, 0);
    }
    ~Nodes() {
        for (CNetworkBase* node : {static_cast<CNetworkBase*>(&watcher_), static_cast<CNetworkBase*>(&fighter_),
                                   static_cast<CNetworkBase*>(&host_)})
            node->Close();
    }

    // False once a step has cut the three apart: the next input starts from new nodes.
    bool AllJoined() {
        return joined_ && fighter_.udp.GetState() == UdpLinkState::Joined && watcher_.udp.GetState() == UdpLinkState::Joined &&
               host_.clientJoined.load() != 0 && !host_.IsDisconnected();
    }

    CNetworkBase& Node(int index) {
        if (index == kHost)
            return host_;
        return index == kFighter ? static_cast<CNetworkBase&>(fighter_) : static_cast<CNetworkBase&>(watcher_);
    }
    const platform::NetAddress& Address(int index) const { return addresses_[index]; }
    // Where a datagram to the node comes from: the host's peers are the fighter (slot 0) and the
    // watcher, the clients' peer is the host.
    const platform::NetAddress& PeerOf(int index, bool second) const {
        if (index == kHost)
            return addresses_[second ? kWatcher : kFighter];
        return addresses_[kHost];
    }
    CInputManagerEx& Input(int index) { return inputs_[index]; }
    CReplayStore& Replays(int index) { return replays_[index]; }
    DrivenClock& Clock() { return clock_; }

    // Hands queued datagrams to the nodes they are addressed to (others are lost on the way).
    void Deliver(size_t count) {
        Datagram datagram;
        for (size_t i = 0; i < count && wire_.Pop(datagram); ++i) {
            for (int node = 0; node < 3; ++node) {
                if (datagram.to == addresses_[node])
                    Node(node).udp.Dispatch(datagram.from, datagram.bytes.data(), datagram.bytes.size());
            }
        }
    }

private:
    void Open(CNetworkBase& session, int index) {
        session.udp.SetBindHost(platform::NetAddress::LoopbackV4(0));
        session.udp.Drops().SetLogging(false);
        session.udp.SetClock(&clock_);
        session.udp.SetTransmitHook([this, index](const platform::NetAddress& to, const uint8_t* data, size_t length) {
            wire_.Push(addresses_[index], to, data, length);
        });
        if (!session.udp.Open(GameIdentifier(), 0))
            std::abort();
        addresses_[index] = platform::NetAddress::LoopbackV4(session.udp.GetLocalPort());
    }

    template <typename Done>
    bool Join(CNetworkClient& client, const JoinPayload& payload, Done done) {
        if (!client.udp.Connect("127.0.0.1", addresses_[kHost].port, &payload, sizeof payload))
            return false;
        for (int pass = 0; pass < 2000; ++pass) {
            Deliver(64);
            if (client.udp.GetState() == UdpLinkState::Joined && done()) {
                // Joined nodes take part at once, as a session's first input says of them.
                const int32_t slot = host_.udp.FindPeer(addresses_[&client == &fighter_ ? kFighter : kWatcher]);
                if (slot >= 0)
                    host_.udp.ConfirmPeer(static_cast<uint32_t>(slot));
                return true;
            }
            clock_.Advance(8);
            platform::SleepMs(0);
        }
        return false;
    }

    DrivenClock clock_;
    Wire wire_;
    CNetworkServer host_;
    CNetworkClient fighter_;
    CNetworkClient watcher_;
    platform::NetAddress addresses_[3];
    CInputManagerEx inputs_[3];
    CProfile profiles_[2];
    CReplayStore replays_[3];
    bool joined_ = false;
};

// Reads the input's bytes in order; past the end every read is 0.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Word() {
        const uint16_t low = Byte();
        return static_cast<uint16_t>(low | (Byte() << 8));
    }
    uint32_t Long() {
        const uint32_t low = Word();
        return low | (static_cast<uint32_t>(Word()) << 16);
    }
    std::vector<uint8_t> Bytes(size_t count) {
        count = std::min(count, size_ - at_);
        std::vector<uint8_t> out(data_ + at_, data_ + at_ + count);
        at_ += count;
        return out;
    }
    std::deque<uint16_t> Words(size_t count) {
        std::deque<uint16_t> out;
        for (size_t i = 0; i < count && More(); ++i)
            out.push_back(Word());
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A session packet of the kind the input names, its fields read from the input.
std::vector<uint8_t> SessionPacket(Reader& in) {
    uint8_t out[1024];
    uint32_t length = 0;
    switch (in.Byte() % 10) {
        case 0: {
            CDPP_SCENE packet;
            packet.scene = in.Byte();
            length = packet.Serialize(out, sizeof out);
            break;
        }
        case 1: {
            CDPP_SCENE_ACK packet(in.Byte());
            length = packet.Serialize(out, sizeof out);
            break;
        }
        case 2: {
            CDPP_INPUT packet;
            packet.frame = in.Long();
            packet.scene = in.Byte();
            packet.words = in.Words(in.Byte() % 120);
            length = packet.Serialize(out, sizeof out);
            break;
        }
        case 3: {
            CDPP_ACK_INFO packet;
            for (int side = 0; side < 2; ++side) {
                packet.character[side] = in.Byte();
                packet.palette[side] = in.Byte();
                packet.deckSlot[side] = in.Byte();
                packet.keyOption[side] = in.Byte();
                packet.deck[side] = in.Words(in.Byte() % 24);
            }
            packet.stage = in.Byte();
            packet.music = in.Byte();
            packet.seed = in.Long();
            packet.matchId = in.Byte();
            length = packet.Serialize(out, sizeof out);
            break;
        }
        case 4:
            length = CDPP_REQ_INFO().Serialize(out, sizeof out);
            break;
        case 5: {
            CDPP_DELAY packet(in.Byte());
            length = packet.Serialize(out, sizeof out);
            break;
        }
        case 6:
            length = CDPP_TERMINATE().Serialize(out, sizeof out);
            break;
        case 7: {
            CDPP_REPLAY packet;
            packet.position = in.Long();
            packet.end = in.Long();
            packet.matchId = in.Byte();
            packet.words = in.Words(in.Byte() % 110);
            length = packet.Serialize(out, sizeof out);
            break;
        }
        case 8: {
            CDPP_REQ_REPLAY packet;
            packet.position = in.Long();
            packet.matchId = in.Byte();
            length = packet.Serialize(out, sizeof out);
            break;
        }
        default: {
            // A packet of any type byte with bytes of the input after it.
            std::vector<uint8_t> raw = in.Bytes(in.Byte() % 64);
            raw.insert(raw.begin(), in.Byte());
            return raw;
        }
    }
    return std::vector<uint8_t>(out, out + length);
}

// A transport datagram of the kind the input names, built as a node would, its fields from the
// input: the joins carry the game's identifier and a join payload the input fills.
std::vector<uint8_t> TransportDatagram(Reader& in) {
    std::vector<uint8_t> out(udp_wire::kMaxDatagram);
    size_t length = 0;
    switch (in.Byte() % 7) {
        case 0: {
            JoinPayload payload;
            payload.kind = in.Byte() % 3;
            payload.nameLength = in.Byte();
            const std::vector<uint8_t> name = in.Bytes(sizeof payload.name);
            std::copy(name.begin(), name.end(), payload.name);
            // The payload as sent, or cut short or padded out to a length of the input's.
            std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(&payload),
                                       reinterpret_cast<const uint8_t*>(&payload) + sizeof payload);
            const uint8_t cut = in.Byte();
            if (cut >= 200)
                bytes.resize(cut - 200u);
            const uint16_t port = in.Word();
            length = udp_wire::WriteJoin(out, GameIdentifier(), port, in.Byte(), bytes);
            break;
        }
        case 1: {
            const uint8_t slot = in.Byte();
            const uint16_t port = in.Word();
            const auto code = static_cast<int32_t>(in.Long());
            const std::vector<uint8_t> reply = in.Bytes(in.Byte() % 140);
            length = udp_wire::WriteJoinAccept(out, slot, port, code, reply);
            break;
        }
        case 2:
            length = udp_wire::WriteJoinRefuse(out, static_cast<int32_t>(in.Long()));
            break;
        case 3: {
            std::vector<platform::NetAddress> peers(1 + in.Byte() % 4);
            for (platform::NetAddress& peer : peers)
                peer = platform::NetAddress::LoopbackV4(in.Word());
            length = udp_wire::WriteRedirect(out, peers);
            break;
        }
        case 4:
            length = udp_wire::WriteKeepAlive(out, in.Long());
            break;
        case 5: {
            const auto target = platform::NetAddress::LoopbackV4(in.Word());
            length = udp_wire::WriteProbe(out, target, target, in.Word());
            break;
        }
        default:
            length = udp_wire::WriteDisconnect(out);
            break;
    }
    out.resize(length);
    return out;
}

void GameThreadCall(Nodes& nodes, int index, Reader& in) {
    CNetworkBase& node = nodes.Node(index);
    uint8_t call = in.Byte() % 13;
    const uint8_t argument = in.Byte();
    // A watcher's scenes only ask for words, take the match and play what came.
    if (index == kWatcher) {
        constexpr uint8_t kWatcherCalls[] = {1, 8, 11};
        call = kWatcherCalls[call % 3];
    }
    switch (call) {
        case 0:
            nodes.Input(index).producedWord = static_cast<uint16_t>(argument * 7u);
            node.SendInput();
            break;
        case 1:
            for (int frame = 0; frame < 8 && node.PopInput(); ++frame) {
            }
            break;
        case 2:
            node.SyncScene(argument % 2 == 0 ? CNetworkBase::kSelectScene : CNetworkBase::kWatchedBattleScene);
            break;
        case 3:
            node.UpdateDelay(argument % 12 - 2);
            break;
        case 4: {
            MatchSettings selected;
            for (int side = 0; side < 2; ++side) {
                selected.players[side].characterId = static_cast<int32_t>((argument + side) % 10);
                selected.players[side].deck.assign(20, static_cast<uint16_t>(100 + side));
            }
            selected.stageId = argument;
            selected.randomSeed = argument * 2654435761u;
            node.SetLocalSettings(selected);
            break;
        }
        case 5:
            node.Terminate();
            break;
        case 6:
            node.RequestMatchInfo();
            break;
        case 7:
            node.SendMatchInfo();
            break;
        case 8: {
            MatchSettings agreed;
            if (node.GetMatchSettings(agreed) && node.IsWatcher()) {
                nodes.Replays(index).Reset(1, 0);
                nodes.Replays(index).AttachPlayback(0, agreed);
                node.RefillPlayback();
            }
            break;
        }
        case 9:
            for (int word = 0; word < argument % 8; ++word)
                nodes.Replays(index).PushInput(static_cast<uint16_t>(word * argument));
            node.FlushReplayInput();
            break;
        case 10:
            node.MarkReplayEnd();
            break;
        case 11:
            node.RequestReplay();
            break;
        default:
            node.Reset();
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<Nodes> nodes;
    if (!nodes || !nodes->AllJoined()) {
        nodes.reset();
        nodes = std::make_unique<Nodes>();
        if (!nodes->AllJoined())
            std::abort();
    }
    Reader in(data, size);
    for (int step = 0; step < 256 && in.More(); ++step) {
        const uint8_t operation = in.Byte();
        const int node = (operation >> 4) % 3;
        switch (operation & 7) {
            case 0: {
                const std::vector<uint8_t> datagram = in.Bytes(in.Word() % 1400);
                nodes->Node(node).udp.Dispatch(nodes->PeerOf(node, operation & 8), datagram.data(), datagram.size());
                break;
            }
            case 1: {
                const auto stranger = platform::NetAddress::LoopbackV4(static_cast<uint16_t>(20000 + in.Byte() % 8));
                const std::vector<uint8_t> datagram = in.Bytes(in.Word() % 1400);
                nodes->Node(node).udp.Dispatch(stranger, datagram.data(), datagram.size());
                break;
            }
            case 2: {
                std::vector<uint8_t> datagram = SessionPacket(in);
                datagram.insert(datagram.begin(), node == kHost ? UDP_TO_SERVER : UDP_TO_CLIENT);
                nodes->Node(node).udp.Dispatch(nodes->PeerOf(node, operation & 8), datagram.data(), datagram.size());
                break;
            }
            case 3:
                nodes->Deliver(in.Byte());
                break;
            case 4:
                GameThreadCall(*nodes, node, in);
                break;
            case 5:
                nodes->Clock().Advance(in.Byte() * 4u);
                break;
            case 6: {
                const uint8_t from = in.Byte();
                const std::vector<uint8_t> datagram = TransportDatagram(in);
                const platform::NetAddress source =
                    from < 128 ? nodes->PeerOf(node, from & 1)
                               : platform::NetAddress::LoopbackV4(static_cast<uint16_t>(20000 + from % 8));
                nodes->Node(node).udp.Dispatch(source, datagram.data(), datagram.size());
                break;
            }
            default:
                break;
        }
    }
    return 0;
}
