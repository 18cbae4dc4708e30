#pragma once

// Pieces the transport tests share: a clock the test drives, a raw UDP endpoint that plays a
// hand-made peer, a handler that records what the transport reports, and a bounded wait.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "net/network_client.h"
#include "net/network_server.h"
#include "net/network_udp.h"
#include "platform/net/udp_socket.h"

namespace net_test {

// The loopback address on any port, where every transport test meets its peers.
inline const platform::NetAddress kLoopback = platform::NetAddress::LoopbackV4(0);

// How long a test waits for what must come (an answer, a state the threads reach): far longer
// than anything takes on a loaded machine, so that only a fault waits it out; a wait that is met
// returns at once. A wait for what must not come stays short.
inline constexpr uint32_t kMustComeMs = 30000;

// How long a test's impairment relay forwards by itself: longer than any test runs on a loaded
// machine (a relay stops once the test stops it or leaves), so that a slow test never loses its
// link halfway.
inline constexpr uint32_t kLinkLifetimeMs = 3600000;

// Polls the condition every 2 ms for at most `timeoutMs`; true once it holds.
bool WaitUntil(const std::function<bool()>& condition, uint32_t timeoutMs);

// Virtual time: every wait advances it by the time waited (after a short real pause, so that the
// other threads and the peers' answers keep up), and each NowMs advances it by `stepMs`.
class ManualNetClock : public NetClock {
public:
    explicit ManualNetClock(uint32_t startMs = 1000, uint32_t stepMs = 0, uint32_t realPauseMs = 1)
        : now_(startMs), step_(stepMs), realPause_(realPauseMs) {}
    uint32_t NowMs() override { return now_.fetch_add(step_) + step_; }
    void Wait(uint32_t milliseconds, StopSignal& stop) override {
        if (stop.WaitFor(realPause_))
            return;
        now_.fetch_add(milliseconds);
    }
    uint32_t Peek() const { return now_.load(); }

private:
    std::atomic<uint32_t> now_;
    uint32_t step_;
    uint32_t realPause_;
};

// A clock whose waits the test lets through one at a time, so that a transport's keep-alive or
// connect passes follow the test and not the machine's pace. Until held it runs as the machine's
// own clock does (each wait takes its time for real); once held, a wait stands until Step lets it
// end, and the time moves only by the waits let through.
class SteppedNetClock : public NetClock {
public:
    explicit SteppedNetClock(uint32_t startMs = 1000, bool held = false) : now_(startMs), held_(held) {}
    uint32_t NowMs() override { return now_.load(); }
    void Wait(uint32_t milliseconds, StopSignal& stop) override;
    uint32_t Peek() const { return now_.load(); }
    // From now on every wait stands; returns once a thread stands in one (false if none came
    // within kMustComeMs). Hold only while a single thread uses the clock (the keep-alive thread of
    // a joined transport, its connect thread ended).
    bool Hold();
    // From now on the waits of that length stand, the others keep the machine's pace: the connect
    // thread's passes (kConnectPassMs) wait for the test while the keep-alive thread runs on.
    void HoldWaitsOf(uint32_t milliseconds);
    // Lets the standing wait end (or the next one, when none stands yet) and returns once its
    // thread stands in the next one: one pass of the held thread has run (false if it did not
    // within kMustComeMs).
    bool Step();

private:
    std::atomic<uint32_t> now_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_;
    // The length of the waits that stand; 0: every wait.
    uint32_t heldLength_ = 0;
    uint32_t standing_ = 0;
    uint32_t granted_ = 0;
    uint64_t ended_ = 0;
};

// A hand-made node on a loopback socket.
class RawPeer {
public:
    explicit RawPeer(const platform::NetAddress& loopback, uint16_t port = 0);
    platform::NetAddress Address() const { return address_; }
    void Send(const platform::NetAddress& to, const std::vector<uint8_t>& datagram);
    // The next datagram within the time (empty when none came).
    std::vector<uint8_t> Receive(uint32_t timeoutMs);
    // The next datagram of that type within the time, skipping others (empty when none came).
    std::vector<uint8_t> ReceiveType(uint8_t type, uint32_t timeoutMs);
    // The next datagram from that address within the time, skipping others: on a machine running
    // other network programs (tests run side by side), a port just taken can still draw datagrams
    // meant for its last owner. A time of 0 looks at what has already come.
    std::vector<uint8_t> ReceiveFrom(const platform::NetAddress& source, uint32_t timeoutMs);
    // The answer to a join from that address within the time: its next datagram other than a
    // keep-alive (a node sends one to a peer as soon as it has taken it, and it may leave before
    // the accept does).
    std::vector<uint8_t> ReceiveAnswerFrom(const platform::NetAddress& source, uint32_t timeoutMs);
    // Every datagram that arrives within the time.
    std::vector<std::vector<uint8_t>> Drain(uint32_t timeoutMs);

private:
    std::vector<uint8_t> Receive(uint32_t timeoutMs, platform::NetAddress& source);
    // The next datagram within the time for which wanted(datagram, source) holds, skipping others.
    template <typename Wanted>
    std::vector<uint8_t> ReceiveWanted(uint32_t timeoutMs, Wanted wanted);

    platform::UdpSocket socket_;
    platform::NetAddress address_;
};

// A JOIN with the given identifier and payload, zero-padded to the shortest join a server answers
// in full (as long as a player's join), so that test payloads of any length draw an answer.
std::vector<uint8_t> MakeJoin(const udp_wire::Identifier& identifier, const std::vector<uint8_t>& payload);
std::vector<uint8_t> MakeKeepAlive(uint32_t capacity);

udp_wire::Identifier TestIdentifier(uint8_t seed);

class RecordingHandler : public INetworkUDPEventProc {
public:
    struct Accepted {
        int32_t code;
        std::vector<uint8_t> reply;
    };

    void OnJoinAccepted(int32_t code, const void* reply, uint16_t replyLength) override;
    void OnJoinRefused(int32_t code) override;
    void OnReceiveFromServer(const uint8_t* packet, uint32_t length) override;
    void OnReceiveFromClient(uint32_t slot, const uint8_t* packet, uint32_t length) override;
    int OnJoinRequest(uint32_t slot, int32_t* code, const uint8_t* payload, uint16_t payloadLength, const void** reply,
                      uint16_t* replyLength) override;
    void OnPeerDropped(uint32_t slot) override;

    // What OnJoinRequest answers.
    std::atomic<int> decision{kAccept};
    std::atomic<int32_t> code{16};
    // When set, the transport's peer count as each drop is reported is recorded.
    std::atomic<CNetworkUDP*> transport{nullptr};
    std::vector<uint32_t> countsWhenDropped() { return Locked(countsWhenDropped_); }
    // When set, the virtual times of joins and drops are recorded.
    std::atomic<ManualNetClock*> clock{nullptr};
    std::vector<uint32_t> joinTimes() { return Locked(joinTimes_); }
    std::vector<uint32_t> dropTimes() { return Locked(dropTimes_); }

    void SetReply(const std::vector<uint8_t>& block) {
        std::lock_guard guard(lock_);
        replyBlock_ = block;
    }

    std::vector<Accepted> accepted() { return Locked(accepted_); }
    std::vector<int32_t> refused() { return Locked(refused_); }
    std::vector<std::vector<uint8_t>> fromServer() { return Locked(fromServer_); }
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> fromClient() { return Locked(fromClient_); }
    std::vector<uint32_t> joinRequests() { return Locked(joinRequests_); }
    std::vector<std::vector<uint8_t>> joinPayloads() { return Locked(joinPayloads_); }
    std::vector<uint32_t> dropped() { return Locked(dropped_); }

private:
    template <typename T>
    T Locked(const T& value) {
        std::lock_guard guard(lock_);
        return value;
    }
    std::mutex lock_;
    std::vector<Accepted> accepted_;
    std::vector<int32_t> refused_;
    std::vector<std::vector<uint8_t>> fromServer_;
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> fromClient_;
    std::vector<uint8_t> replyBlock_;
    std::vector<uint32_t> joinTimes_;
    std::vector<uint32_t> dropTimes_;
    std::vector<uint32_t> joinRequests_;
    std::vector<std::vector<uint8_t>> joinPayloads_;
    std::vector<uint32_t> dropped_;
    std::vector<uint32_t> countsWhenDropped_;
};

// A transport opened on a loopback address and port 0, quiet in the log, with a handler.
struct TestNode {
    explicit TestNode(const platform::NetAddress& loopback, uint8_t identifierSeed = 1, NetClock* clock = nullptr);
    ~TestNode() { udp.Close(); }
    platform::NetAddress Address() const;

    RecordingHandler handler;
    CNetworkUDP udp;
    platform::NetAddress loopbackHost;
    bool opened = false;
};

// Opens the session's transport on the IPv4 loopback address and any free port, quiet in the log.
bool OpenOnLoopback(CNetworkBase& session);

// Joins the client as the fighter "C" through `port` (the host's own or a relay's in front of it)
// and waits until both sides know it: the client is joined and the host holds its name (the host's
// receive thread writes it, so it is read only after the host says so, as its connect menu does).
bool JoinAsFighter(CNetworkClient& client, uint16_t port, CNetworkServer& host);

// Joins a raw peer to the node (identifier 1, payload 1 2 3), counts it as taking part, and returns
// the accept it got.
std::vector<uint8_t> JoinRawPeer(TestNode& node, RawPeer& peer);

}  // namespace net_test
