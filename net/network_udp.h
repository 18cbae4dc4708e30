#pragma once

// The netplay transport: one UDP socket on which a node is at once a server (up to 16 peer slots)
// and a client (joined to one server). It knows nothing of the game: joins, refusals, session
// packets and dropped peers go to one INetworkUDPEventProc, and the session's packets leave
// through the send queue.
//
// Locks: `handlerLock` is the outermost; `peerLock`, `linkLock`, `sendQueueLock` and the packet
// store's lock are each taken alone inside it and never around one another, and no handler
// operation is ever called with `peerLock` or `linkLock` held. A handler may therefore queue
// packets (which reads a slot or the server address under those locks) from any operation.

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/app/critical_section.h"
#include "engine/app/thread.h"
#include "net/net_clock.h"
#include "net/network_winsock.h"
#include "net/probe_allowance.h"
#include "net/udp_datagram.h"
#include "net/udp_drop_log.h"
#include "net/udp_packet_buffer.h"
#include "platform/net/udp_socket.h"

enum UdpLinkState : int32_t {
    Joined = 0,
    Idle = 1,
    Probing = 2,
    Joining = 3,
    Failed = 6,
    Refused = 9,
};

// The session's side of the transport. Every operation runs with the transport's handler lock
// held; `packet` and `length` exclude the type byte.
class INetworkUDPEventProc {
public:
    virtual ~INetworkUDPEventProc() = default;
    virtual void OnJoinAccepted(int32_t /*code*/, const void* /*reply*/, uint16_t /*replyLength*/) {}
    virtual void OnJoinRefused(int32_t /*code*/) {}
    virtual void OnReceiveFromServer(const uint8_t* /*packet*/, uint32_t /*length*/) {}
    virtual void OnReceiveFromClient(uint32_t /*slot*/, const uint8_t* /*packet*/, uint32_t /*length*/) {}
    // 0 accepts the peer into `slot`, 9 refuses it with `*code`, anything else offers the next free
    // slot. `*reply` may point at a reply block of up to 128 bytes that stays valid until return.
    virtual int OnJoinRequest(uint32_t /*slot*/, int32_t* /*code*/, const uint8_t* /*payload*/,
                              uint16_t /*payloadLength*/, const void** /*reply*/, uint16_t* /*replyLength*/) {
        return kRefuse;
    }
    virtual void OnPeerDropped(uint32_t /*slot*/) {}

    static constexpr int kAccept = 0;
    static constexpr int kRefuse = 9;
};

struct UdpPeerSlot {
    platform::NetAddress address;
    // The slot's own index while it holds a peer; -1 when free.
    int32_t id = -1;
    // Keep-alives sent to the peer since anything was last heard from it.
    uint32_t missCount = 0;
    int32_t acceptCode = 0;
    // The free capacity the peer reported in its last keep-alive (clamped).
    uint32_t capacity = 0;
    // The reply block of the accept, sent again when the peer repeats its join.
    std::array<uint8_t, udp_wire::kMaxJoinReply> reply{};
    uint16_t replyLength = 0;
    // When the peer was accepted, and whether the session has since seen it take part (a peer
    // that does not within the set-up time is dropped and its slot reopened).
    uint32_t acceptedMs = 0;
    bool confirmed = false;
};

class CNetworkUDP : public CNetworkWinsock {
public:
    static constexpr uint32_t kPeerSlots = 16;
    static constexpr uint32_t kMissLimit = 10;
    // Mend: a reported capacity counts for at most this much, so that no peer can draw every
    // redirect and the sum cannot wrap round to a small number.
    static constexpr uint32_t kMaxReportedCapacity = 256;
    static constexpr uint32_t kConnectPassMs = 128;
    static constexpr uint32_t kProbePassesPerCandidate = 34;
    static constexpr uint32_t kJoinRequests = 102;
    // A joined peer has this long to take part in the session (its first select-screen input, a
    // watcher's first request) before it is dropped: a stranger's join holds no slot for longer.
    static constexpr uint32_t kSetUpMs = 8000;
    // Mend: datagrams waiting to be sent beyond this many are dropped: a send thread that cannot
    // keep up (a flood of answers) never grows the queue without bound.
    static constexpr size_t kMaxQueued = 4096;

    CNetworkUDP();
    ~CNetworkUDP() override;
    CNetworkUDP(const CNetworkUDP&) = delete;
    CNetworkUDP& operator=(const CNetworkUDP&) = delete;

    // --- Socket, peers and threads ---
    bool Open(const udp_wire::Identifier& identifier, uint16_t port);
    void Close();
    void DropPeer(uint32_t slot);
    bool IsPeerDead(uint32_t slot);
    void SetHandler(INetworkUDPEventProc* newHandler);
    // The slot of the peer at that address and port, or -1.
    int32_t FindPeer(const platform::NetAddress& address);
    // The session saw the peer take part: it keeps its slot past the set-up time and may be named
    // in redirects.
    void ConfirmPeer(uint32_t slot);
    bool IsPeerConfirmed(uint32_t slot);
    // Tests shorten the set-up time.
    void SetSetUpTimeMs(uint32_t milliseconds) { setUpMs.store(milliseconds); }

    // --- Queueing (the session calls these on the game and receive threads) ---
    void SendToServer(const void* data, uint32_t length, uint32_t lifetimeMs, ManagedHandle* replace);
    void SendToPeer(uint32_t slot, const void* data, uint32_t length, uint32_t lifetimeMs, ManagedHandle* replace);

    // --- Connecting and joining ---
    // `host` null starts over at the address of the last Connect; `length` 65535 keeps its payload.
    bool Connect(const char* host, uint16_t port, const void* payload, uint16_t length);
    // Whether a server's disconnect starts the connect over (the default) or fails the link: a
    // fighting client's session cannot go on with another host session, so it ends instead.
    void SetReconnectOnServerLeave(bool reconnect) { reconnectOnServerLeave.store(reconnect); }
    UdpLinkState GetState();
    // Keep-alive passes since the server was last heard (the link fails on the pass after the
    // limit).
    uint32_t GetServerMissCount();
    // True while the thread of the last Connect runs (a new Connect is refused until it ends).
    bool IsConnectThreadRunning();
    // Passes of the last Connect's thread that sent probes or a join.
    uint32_t ConnectPasses() const { return connectPasses.load(); }

    // --- What the owner may set or read ---
    // After Open: joins beyond this many peers are redirected (16 after Open).
    void SetPeerLimit(uint32_t limit);
    uint32_t GetPeerLimit();
    uint32_t GetPeerCount();
    // After Open: the second identifier a join may carry.
    void SetAlternateIdentifier(const udp_wire::Identifier& identifier);
    uint16_t GetLocalPort() const { return localPort; }
    platform::NetAddress GetServerAddress();
    const UdpDropCounters& Drops() const { return drops; }
    UdpDropCounters& Drops() { return drops; }

    // The host part of the address the socket binds to (the port is Open's); any IPv4 address
    // unless set before Open. Tests bind the loopback addresses.
    void SetBindHost(const platform::NetAddress& host) { bindHost = host; }
    // Must be set before Open and outlive the transport.
    void SetClock(NetClock* newClock) { clock = newClock; }
    // When set before Open, every outgoing datagram goes to the hook instead of the network.
    using TransmitHook = std::function<void(const platform::NetAddress&, const uint8_t*, size_t)>;
    void SetTransmitHook(TransmitHook hook) { transmitHook = std::move(hook); }
    // While paused the send thread leaves the queue alone (tests look at what waits in it).
    void PauseSending(bool paused);
    size_t QueuedCount();

    // One received datagram, as the receive thread hands it on (also the fuzzer's way in).
    void Dispatch(const platform::NetAddress& source, const uint8_t* datagram, size_t length);

    // Keep-alive timing: the wait after each occupied slot and after the server, and the free
    // capacity a keep-alive carries.
    static uint32_t KeepAlivePeriodMs(uint32_t peerCount) { return 500 / (peerCount + 1) + 1; }
    static uint32_t FreeCapacity(uint32_t peerLimit, uint32_t peerCount, std::span<const uint32_t> reported);

private:
    struct Candidates {
        std::vector<platform::NetAddress> list;
        int32_t index = 0;
    };

    static uint32_t HostKey(const platform::NetAddress& address);
    // Creates the socket and binds it; `created` tells a failed bind from a socket never made.
    bool Bind(uint16_t port, bool& created);
    void Disconnect();
    void Transmit(const platform::NetAddress& to, const uint8_t* data, size_t length);
    void Queue(uint8_t type, const platform::NetAddress& to, const void* data, uint32_t length, uint32_t lifetimeMs,
               ManagedHandle* replace);
    void Drop(UdpDropReason reason, const platform::NetAddress& source);
    // True when the datagram came from the server this node joined; `heard` resets its count.
    bool IsFromServer(const platform::NetAddress& source, bool heard);
    bool IsAnswerFromTarget(const platform::NetAddress& source);
    // Frees the slot under peerLock; true when it held a peer (the caller then reports it, which
    // takes it off the count).
    bool ReleaseSlot(uint32_t slot, platform::NetAddress& address);
    void ReportDropped(uint32_t slot, const platform::NetAddress& address);

    void SendThread();
    void ReceiveThread();
    void KeepAliveThread();
    void KeepAlivePass();

    // network_udp_join.cpp
    void ConnectThread(std::vector<uint8_t> joinDatagram);
    bool ConnectPass(uint32_t& probeCount, uint32_t& joinCount, platform::UdpSocket& secondSocket,
                     const std::vector<uint8_t>& joinDatagram);
    // The sends of one pass and the state they lead to (under linkLock); false on the last pass.
    bool SendPass(uint32_t& probeCount, uint32_t& joinCount, platform::UdpSocket& secondSocket,
                  const std::vector<uint8_t>& joinDatagram);
    void OnProbe(const platform::NetAddress& source, std::span<const uint8_t> datagram);
    void OnProbeReply(const platform::NetAddress& source, std::span<const uint8_t> datagram);
    void OnProbeAck(const platform::NetAddress& source);
    void OnJoinRequest(const platform::NetAddress& source, std::span<const uint8_t> datagram);
    void OnJoinAccepted(const platform::NetAddress& source, std::span<const uint8_t> datagram);
    void OnJoinRefused(const platform::NetAddress& source, std::span<const uint8_t> datagram);
    void OnRedirect(const platform::NetAddress& source, std::span<const uint8_t> datagram);
    void OnServerDisconnect();
    // Probe answers are limited per sender port, per sender address and for all senders together.
    bool AllowProbeAnswer(const platform::NetAddress& source);
    // While probing: an ack from the target's host (any port, for address translation) or from one
    // of the addresses the introducer listed.
    bool IsExpectedProbeAck(const platform::NetAddress& source);
    bool RedirectList(std::vector<platform::NetAddress>& list);

    std::array<udp_wire::Identifier, 2> acceptedIds{};
    uint16_t localPort = 0;
    platform::UdpSocket socket;
    platform::NetAddress bindHost = platform::NetAddress::AnyV4(0);
    platform::NetAddress localAddress;
    platform::NetAddress targetAddress, alternateAddress;
    CThread sendThread, receiveThread, keepAliveThread;
    std::atomic<bool> running{false};
    std::vector<uint8_t> joinPayload;
    INetworkUDPEventProc* handler = nullptr;
    CCriticalSection handlerLock;
    platform::NetAddress hostAddress;
    platform::NetAddress serverAddress;
    uint32_t serverMissCount = 0;
    CCriticalSection linkLock;
    std::multimap<uint32_t, uint32_t> peerMap;  // host key -> slot index
    std::vector<UdpPeerSlot> peerSlots;
    uint32_t peerCount = 0;
    uint32_t peerLimit = 0;
    CCriticalSection peerLock;
    CThread connectThread;
    // Guards starting and joining the connect thread (taken before any other lock).
    std::mutex connectStartLock;
    UdpLinkState linkState = Idle;
    Candidates candidates;
    std::atomic<uint32_t> connectPasses{0};
    std::deque<ManagedHandle> sendQueue;
    UdpPacketStore packetStore;
    platform::AutoResetEvent sendEvent;
    CCriticalSection sendQueueLock;

    NetClock* clock = &SystemNetClock::Instance();
    StopSignal stopSignal;
    TransmitHook transmitHook;
    std::atomic<bool> sendingPaused{false};
    std::atomic<uint32_t> setUpMs{kSetUpMs};
    std::atomic<bool> reconnectOnServerLeave{true};
    UdpDropCounters drops;

    ProbeAllowance probeAllowance;
};
