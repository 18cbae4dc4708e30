/*
 * Gives the transport tests their timing, hand-made traffic and records. A stepped clock parks a
 * transport thread inside Wait until the test's thread grants it an end; the two meet through
 * counters under one mutex and condition variable. The raw peer's filtered receives share one loop
 * over a single-datagram receive, and the recording handler copies what callbacks deliver under a
 * lock, for the test to read later. The joining helpers send or connect first, then wait with a
 * bound for the result.
 */
#include "net_test_support.h"

#include "platform/os/clock.h"

namespace net_test {

bool WaitUntil(const std::function<bool()>& condition, uint32_t timeoutMs) {
    const uint64_t end = platform::MonotonicMs() + timeoutMs;
    for (;;) {
        // The condition is tested before the deadline, so a timeout of 0 still tests it once.
        if (condition())
            return true;
        if (platform::MonotonicMs() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SteppedNetClock::Wait(uint32_t milliseconds, StopSignal& stop) {
    std::unique_lock lock(mutex_);
    // After HoldWaitsOf(50), a wait of 50 stands here while one of 20 runs in real time; a held
    // length of 0 makes both stand.
    if (!held_ || (heldLength_ != 0 && milliseconds != heldLength_)) {
        // The real wait must run without the mutex, or Hold, Step and the other threads' waits
        // would block for its whole length. A wait cut short by the stop signal leaves the time as
        // it was.
        lock.unlock();
        if (!stop.WaitFor(milliseconds))
            now_.fetch_add(milliseconds);
        return;
    }
    ++standing_;
    changed_.notify_all();
    // The stop signal has a lock of its own: a closing transport is seen within 2 ms.
    while (granted_ == 0 && !stop.IsRaised())
        changed_.wait_for(lock, std::chrono::milliseconds(2));
    --standing_;
    // A grant is honoured even if the stop was raised too. A wait ended by the stop alone neither
    // advances the time nor counts in ended_, so Step does not take it for a finished pass.
    if (granted_ > 0) {
        --granted_;
        ++ended_;
        now_.fetch_add(milliseconds);
    }
    changed_.notify_all();
}

bool SteppedNetClock::Hold() {
    std::unique_lock lock(mutex_);
    held_ = true;
    heldLength_ = 0;
    // A wait already running in real time is not caught; its thread is seen here only when it
    // enters its next one.
    return changed_.wait_for(lock, std::chrono::milliseconds(kMustComeMs), [this] { return standing_ > 0; });
}

void SteppedNetClock::HoldWaitsOf(uint32_t milliseconds) {
    std::lock_guard lock(mutex_);
    held_ = true;
    heldLength_ = milliseconds;
}

bool SteppedNetClock::Step() {
    std::unique_lock lock(mutex_);
    // Taken under the lock, before the waiting thread can use the grant. With ended_ at 4 the
    // target is 5: standing_ alone is not enough, as it still counts the old wait until that
    // thread wakes. Both hold once it has finished that wait and entered another.
    const uint64_t target = ended_ + 1;
    ++granted_;
    changed_.notify_all();
    return changed_.wait_for(lock, std::chrono::milliseconds(kMustComeMs),
                             [&] { return ended_ >= target && standing_ > 0; });
}

RawPeer::RawPeer(const platform::NetAddress& loopback, uint16_t port) {
    socket_.Open(loopback.WithPort(port));
    // With port 0 the system picks the port, so the address can only be completed after Open.
    address_ = loopback.WithPort(socket_.LocalPort());
}

void RawPeer::Send(const platform::NetAddress& to, const std::vector<uint8_t>& datagram) {
    socket_.SendTo(to, datagram.data(), datagram.size());
}

std::vector<uint8_t> RawPeer::Receive(uint32_t timeoutMs) {
    platform::NetAddress source;
    return Receive(timeoutMs, source);
}

std::vector<uint8_t> RawPeer::Receive(uint32_t timeoutMs, platform::NetAddress& source) {
    if (!socket_.WaitReadable(timeoutMs))
        return {};
    std::vector<uint8_t> buffer(2048);
    const int length = socket_.ReceiveFrom(buffer.data(), buffer.size(), source);
    // A failed receive gives an empty vector, and so does a zero-length datagram; callers cannot
    // tell these from a timeout.
    buffer.resize(length < 0 ? 0 : static_cast<size_t>(length));
    return buffer;
}

template <typename Wanted>
std::vector<uint8_t> RawPeer::ReceiveWanted(uint32_t timeoutMs, Wanted wanted) {
    // Looks at least once, so that a time of 0 looks at what has already come.
    const uint64_t end = platform::MonotonicMs() + timeoutMs;
    // One reading of the time serves the whole pass. With 100 ms allowed and an unwanted datagram
    // after 40, the next receive gets the remaining 60.
    for (uint64_t now = platform::MonotonicMs();; now = platform::MonotonicMs()) {
        platform::NetAddress from;
        std::vector<uint8_t> datagram = Receive(now < end ? static_cast<uint32_t>(end - now) : 0, from);
        // The emptiness test must come first, since some predicates read datagram[0].
        if (!datagram.empty() && wanted(datagram, from))
            return datagram;
        // Past the deadline the loop goes on with a time of 0 while unwanted datagrams are queued,
        // so a wanted one behind them is still found.
        if (datagram.empty() && now >= end)
            return {};
    }
}

std::vector<uint8_t> RawPeer::ReceiveFrom(const platform::NetAddress& source, uint32_t timeoutMs) {
    return ReceiveWanted(timeoutMs,
                         [&](const std::vector<uint8_t>&, const platform::NetAddress& from) { return from == source; });
}

std::vector<uint8_t> RawPeer::ReceiveAnswerFrom(const platform::NetAddress& source, uint32_t timeoutMs) {
    return ReceiveWanted(timeoutMs, [&](const std::vector<uint8_t>& datagram, const platform::NetAddress& from) {
        return from == source && datagram[0] != UDP_KEEPALIVE;
    });
}

std::vector<uint8_t> RawPeer::ReceiveType(uint8_t type, uint32_t timeoutMs) {
    return ReceiveWanted(timeoutMs, [type](const std::vector<uint8_t>& datagram, const platform::NetAddress&) {
        return datagram[0] == type;
    });
}

std::vector<std::vector<uint8_t>> RawPeer::Drain(uint32_t timeoutMs) {
    std::vector<std::vector<uint8_t>> all;
    const uint64_t end = platform::MonotonicMs() + timeoutMs;
    // Unlike ReceiveWanted, a time of 0 reads nothing here.
    for (uint64_t now = platform::MonotonicMs(); now < end; now = platform::MonotonicMs()) {
        std::vector<uint8_t> datagram = Receive(static_cast<uint32_t>(end - now));
        if (!datagram.empty())
            all.push_back(std::move(datagram));
    }
    return all;
}

std::vector<uint8_t> MakeJoin(const udp_wire::Identifier& identifier, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> datagram(sizeof(udp_wire::JoinHeader) + payload.size());
    // The buffer is sized for the largest case first, then cut to the length WriteJoin reports,
    // before any padding.
    datagram.resize(udp_wire::WriteJoin(datagram, identifier, 0, 1, payload));
    if (datagram.size() < udp_wire::kShortestAnsweredJoin)
        datagram.resize(udp_wire::kShortestAnsweredJoin, 0);
    return datagram;
}

std::vector<uint8_t> MakeKeepAlive(uint32_t capacity) {
    std::vector<uint8_t> datagram(5);
    udp_wire::WriteKeepAlive(datagram, capacity);
    return datagram;
}

// Seed 1 gives 17, 18, 19 and so on, wrapping past 255. As 17 is odd, two different seeds always
// differ in the first byte.
udp_wire::Identifier TestIdentifier(uint8_t seed) {
    udp_wire::Identifier identifier{};
    for (size_t i = 0; i < identifier.size(); ++i)
        identifier[i] = static_cast<uint8_t>(seed * 17 + i);
    return identifier;
}

void RecordingHandler::OnJoinAccepted(int32_t acceptCode, const void* reply, uint16_t replyLength) {
    std::lock_guard guard(lock_);
    const auto* bytes = static_cast<const uint8_t*>(reply);
    // The bytes are copied, so the record does not depend on the caller's buffer after the return.
    accepted_.push_back({acceptCode, std::vector<uint8_t>(bytes, bytes + replyLength)});
}

void RecordingHandler::OnJoinRefused(int32_t refuseCode) {
    std::lock_guard guard(lock_);
    refused_.push_back(refuseCode);
}

void RecordingHandler::OnReceiveFromServer(const uint8_t* packet, uint32_t length) {
    std::lock_guard guard(lock_);
    fromServer_.emplace_back(packet, packet + length);
}

void RecordingHandler::OnReceiveFromClient(uint32_t slot, const uint8_t* packet, uint32_t length) {
    std::lock_guard guard(lock_);
    fromClient_.emplace_back(slot, std::vector<uint8_t>(packet, packet + length));
}

int RecordingHandler::OnJoinRequest(uint32_t slot, int32_t* joinCode, const uint8_t* payload, uint16_t payloadLength,
                                    const void** reply, uint16_t* replyLength) {
    // The lock ends with the return, but the reply pointer still refers to replyBlock_; set the
    // reply before joins can arrive, not while one is being answered.
    std::lock_guard guard(lock_);
    joinRequests_.push_back(slot);
    if (ManualNetClock* virtualClock = clock.load())
        joinTimes_.push_back(virtualClock->Peek());
    joinPayloads_.emplace_back(payload, payload + payloadLength);
    *joinCode = code.load();
    *reply = replyBlock_.data();
    *replyLength = static_cast<uint16_t>(replyBlock_.size());
    return decision.load();
}

void RecordingHandler::OnPeerDropped(uint32_t slot) {
    // Asked before lock_ is taken, so the handler never calls into the transport while holding its
    // own lock.
    const uint32_t count = transport != nullptr ? transport.load()->GetPeerCount() : 0;
    std::lock_guard guard(lock_);
    countsWhenDropped_.push_back(count);
    dropped_.push_back(slot);
    if (ManualNetClock* virtualClock = clock.load())
        dropTimes_.push_back(virtualClock->Peek());
}

TestNode::TestNode(const platform::NetAddress& loopback, uint8_t identifierSeed, NetClock* clock)
    : loopbackHost(loopback) {
    // Bind host, clock and handler are set before Open, so they are in place once the transport
    // runs. A constructor returns nothing, so tests must check opened.
    udp.SetBindHost(loopback);
    if (clock != nullptr)
        udp.SetClock(clock);
    udp.Drops().SetLogging(false);
    udp.SetHandler(&handler);
    opened = udp.Open(TestIdentifier(identifierSeed), 0);
}

platform::NetAddress TestNode::Address() const {
    return loopbackHost.WithPort(udp.GetLocalPort());
}

bool OpenOnLoopback(CNetworkBase& session) {
    session.udp.SetBindHost(platform::NetAddress::LoopbackV4(0));
    session.udp.Drops().SetLogging(false);
    // Sessions opened here share identifier 1, so host and client agree on it.
    return session.udp.Open(TestIdentifier(1), 0);
}

bool JoinAsFighter(CNetworkClient& client, uint16_t port, CNetworkServer& host) {
    JoinPayload payload;
    payload.kind = JoinPayload::kFight;
    payload.nameLength = 1;
    payload.name[0] = 'C';
    // A Connect that fails at once skips the wait, instead of spending kMustComeMs on it.
    return client.udp.Connect("127.0.0.1", port, &payload, sizeof payload) &&
           WaitUntil([&] { return client.udp.GetState() == Joined && host.clientJoined.load() != 0; }, kMustComeMs);
}

// Uses identifier 1, TestNode's default seed. If no accept comes, the result is empty and no peer
// is confirmed; otherwise the accept's second byte is the slot to confirm.
std::vector<uint8_t> JoinRawPeer(TestNode& node, RawPeer& peer) {
    peer.Send(node.Address(), MakeJoin(TestIdentifier(1), {1, 2, 3}));
    std::vector<uint8_t> accept = peer.ReceiveType(UDP_JOIN_ACCEPT, kMustComeMs);
    // The hand-made peer counts as taking part, as a session would say of a real one, so that it
    // keeps its slot past the set-up time however fast a test's clock runs.
    if (accept.size() >= 2)
        node.udp.ConfirmPeer(accept[1]);
    return accept;
}

}  // namespace net_test
