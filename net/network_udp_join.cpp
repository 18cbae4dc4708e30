// Connecting and joining: Connect and its thread, the probes and introductions, the server's side
// of a join request and the client's side of the answers.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "net/network_udp.h"

using platform::NetAddress;

namespace {

// Tells Connect to send the joinPayload kept from an earlier call and to ignore the payload
// pointer, as the reconnect in OnServerDisconnect does. It bypasses the length check, so it must
// stay a length that no real payload has.
constexpr uint16_t kKeepPayload = 65535;
constexpr uint16_t kSecondSocketBase = 11000;

}  // namespace

// True means only that the attempt has begun; the outcome shows later in linkState. A null host
// reuses hostAddress from an earlier call. connectStartLock is taken before linkLock, and peerLock
// is let go before linkLock is asked for.
bool CNetworkUDP::Connect(const char* host, uint16_t port, const void* payload, uint16_t length) {
    // The game thread (the connect menu) and the receive thread (a reconnect) may both get here.
    std::lock_guard connectGuard(connectStartLock);
    // The link state alone does not tell: after Joined, Refused or Failed is set, the thread may
    // still be in its wait between passes, and a second one must not start beside it.
    if (connectThread.IsRunning())
        return false;
    udp_wire::Identifier identifier;
    uint32_t limit = 0;
    {
        CScopedLock peers(peerLock);
        identifier = acceptedIds[0];
        limit = peerLimit;
    }
    CScopedLock link(linkLock);
    if (linkState == Probing || linkState == Joining)
        return false;
    if (length != kKeepPayload) {
        // Mend: a payload longer than a join datagram carries is refused rather than cut.
        if (length > udp_wire::kMaxJoinPayload || (length > 0 && payload == nullptr))
            return false;
        const auto* bytes = static_cast<const uint8_t*>(payload);
        joinPayload.assign(bytes, bytes + length);
    }
    if (host != nullptr) {
        NetAddress resolved;
        if (!platform::ResolveHost(host, port, resolved))
            return false;
        hostAddress = resolved;
    }
    if (!hostAddress.IsValid())
        return false;
    // Target, alternate and the single candidate all begin as the host. If no ack or redirect
    // comes, the end of the first round of probes steps the index from 0 to 1, past a list of one,
    // and the link becomes Failed.
    targetAddress = hostAddress;
    alternateAddress = hostAddress;
    candidates.list.assign(1, hostAddress);
    candidates.index = 0;

    std::vector<uint8_t> joinDatagram(sizeof(udp_wire::JoinHeader) + joinPayload.size());
    joinDatagram.resize(udp_wire::WriteJoin(joinDatagram, identifier, localPort, limit, joinPayload));

    // Set before the thread starts, because a pass that finds neither Probing nor Joining ends the
    // thread. The first pass waits for linkLock, which Connect holds until it returns.
    linkState = Probing;
    connectPasses.store(0);
    // The thread gets its own copy of the join datagram, so Connect need not wait for it.
    struct Start {
        CNetworkUDP* self;
        std::vector<uint8_t> datagram;
    };
    auto* start = new Start{this, std::move(joinDatagram)};
    if (!connectThread.Start(
            [](void* parameter) {
                auto* begin = static_cast<Start*>(parameter);
                CNetworkUDP* self = begin->self;
                std::vector<uint8_t> datagram = std::move(begin->datagram);
                delete begin;
                self->ConnectThread(std::move(datagram));
            },
            start)) {
        // The thread's function deletes start only if it runs; when Start fails, ownership is
        // still here.
        delete start;
        linkState = Failed;
        return false;
    }
    return true;
}

bool CNetworkUDP::IsConnectThreadRunning() {
    std::lock_guard connectGuard(connectStartLock);
    return connectThread.IsRunning();
}

void CNetworkUDP::ConnectThread(std::vector<uint8_t> joinDatagram) {
    platform::UdpSocket secondSocket;
    // Gives a port from 11000 to 11999 that shifts with the clock: at 123456 ms, 123456 % 65536 is
    // 57920, and 57920 % 1000 is 920, so the port is 11920. SendPass checks whether the socket is
    // open and does without it if not.
    const auto secondPort = static_cast<uint16_t>(kSecondSocketBase + (clock->NowMs() % 65536u) % 1000u);
    secondSocket.Open(bindHost.WithPort(secondPort));
    // Connect has set the target: an ack that came before this thread began has already moved it.
    uint32_t probeCount = 0;
    uint32_t joinCount = 0;
    // The wait lies outside ConnectPass, so linkLock is free between passes and the receive
    // handlers can change the target or the state for the next one.
    while (ConnectPass(probeCount, joinCount, secondSocket, joinDatagram))
        clock->Wait(kConnectPassMs, stopSignal);
    secondSocket.Close();
}

bool CNetworkUDP::ConnectPass(uint32_t& probeCount, uint32_t& joinCount, platform::UdpSocket& secondSocket,
                              const std::vector<uint8_t>& joinDatagram) {
    CScopedLock link(linkLock);
    const bool more = SendPass(probeCount, joinCount, secondSocket, joinDatagram);
    // A transport closed meanwhile leaves the link Failed, whatever the pass found (Close had set
    // it Idle).
    if (!running.load())
        linkState = Failed;
    return more;
}

// Runs under the linkLock taken by ConnectPass, so state, target and candidates hold still during
// its sends. A pass that sets Failed still returns true; the next one meets the default branch and
// ends the thread.
bool CNetworkUDP::SendPass(uint32_t& probeCount, uint32_t& joinCount, platform::UdpSocket& secondSocket,
                           const std::vector<uint8_t>& joinDatagram) {
    uint8_t probe[sizeof(udp_wire::ProbeRecord)];
    switch (linkState) {
        case Probing: {
            connectPasses.fetch_add(1);
            // This probe asks the target itself for an ack. Those sent to alternateAddress name
            // the target as the node to be introduced to: after a redirect the alternate is the
            // node that sent it, and its OnProbe passes this node's address on.
            size_t length = udp_wire::WriteProbe(probe, targetAddress, targetAddress, 0);
            Transmit(targetAddress, probe, length);
            if (secondSocket.IsOpen()) {
                if (transmitHook)
                    transmitHook(targetAddress, probe, length);
                else
                    secondSocket.SendTo(targetAddress, probe, length);
            }
            // The port hints differ so that several ports are proposed for the introduction. At
            // probeCount 2, with localPort 7000 and second port 11920, they are 2, 7002 and 11922;
            // the casts wrap sums above 65535.
            length = udp_wire::WriteProbe(probe, alternateAddress, targetAddress, static_cast<uint16_t>(probeCount));
            Transmit(alternateAddress, probe, length);
            length = udp_wire::WriteProbe(probe, alternateAddress, targetAddress,
                                          static_cast<uint16_t>(probeCount + localPort));
            Transmit(alternateAddress, probe, length);
            if (secondSocket.IsOpen()) {
                length = udp_wire::WriteProbe(probe, alternateAddress, targetAddress,
                                              static_cast<uint16_t>(probeCount + secondSocket.LocalPort()));
                Transmit(alternateAddress, probe, length);
            }
            // Counts 0 to kProbePassesPerCandidate - 1 make one round: were the limit 8, the pass
            // at count 7 would be the eighth and last. Then the next candidate is taken, or the
            // link fails when the list is used up.
            if (probeCount >= kProbePassesPerCandidate - 1) {
                ++candidates.index;
                if (candidates.index < 0 || static_cast<size_t>(candidates.index) >= candidates.list.size()) {
                    linkState = Failed;
                } else {
                    targetAddress = candidates.list[static_cast<size_t>(candidates.index)];
                    probeCount = 0;
                }
            } else {
                ++probeCount;
            }
            joinCount = 0;
            return true;
        }
        case Joining:
            connectPasses.fetch_add(1);
            // The target is read anew for each request, since an ack between two passes may have
            // moved it. The request sent at joinCount kJoinRequests - 1 is the last and sets
            // Failed.
            Transmit(targetAddress, joinDatagram.data(), joinDatagram.size());
            if (joinCount >= kJoinRequests - 1)
                linkState = Failed;
            else
                ++joinCount;
            probeCount = 0;
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Probes

bool CNetworkUDP::AllowProbeAnswer(const NetAddress& source) {
    // A true result uses up an answer, so the handlers ask only after their other checks have
    // passed; a datagram dropped by those costs no allowance.
    return probeAllowance.Allow(HostKey(source), source.port, clock->NowMs());
}

// A direct probe gets an ack at once. Any other asks for an introduction: this node sends the
// prober's address to the target, the target's OnProbeReply sends an ack to that address, and the
// prober's OnProbeAck then moves on to joining.
void CNetworkUDP::OnProbe(const NetAddress& source, std::span<const uint8_t> datagram) {
    udp_wire::ProbeView probe{};
    if (!udp_wire::ParseProbe(datagram, probe)) {
        Drop(UdpDropReason::Truncated, source);
        return;
    }
    if (probe.IsDirect()) {
        if (!AllowProbeAnswer(source)) {
            Drop(UdpDropReason::RateLimited, source);
            return;
        }
        uint8_t ack[1];
        Transmit(source, ack, udp_wire::WriteProbeAck(ack));
        return;
    }
    // An introduction goes only to one of this node's own peers, and only for an IPv4 sender
    // (the reply's address field holds nothing else): never a reflection to any address.
    NetAddress target;
    if (!udp_wire::DecodeAddress(probe.target, target) || source.family != platform::AddressFamily::IPv4) {
        Drop(UdpDropReason::BadAddress, source);
        return;
    }
    if (FindPeer(target) < 0) {
        Drop(UdpDropReason::NotIntroducible, source);
        return;
    }
    if (!AllowProbeAnswer(source)) {
        Drop(UdpDropReason::RateLimited, source);
        return;
    }
    uint8_t reply[sizeof(udp_wire::ProbeReplyRecord)];
    const NetAddress introduced = source.WithPort(udp_wire::IntroducedPort(source.port, probe.portHint));
    Transmit(target, reply, udp_wire::WriteProbeReply(reply, introduced));
}

void CNetworkUDP::OnProbeReply(const NetAddress& source, std::span<const uint8_t> datagram) {
    const uint8_t* image = nullptr;
    if (!udp_wire::ParseProbeReply(datagram, image)) {
        Drop(UdpDropReason::Truncated, source);
        return;
    }
    // Genuine introductions come from the server this node joined.
    if (!IsFromServer(source, false)) {
        Drop(UdpDropReason::NotFromServer, source);
        return;
    }
    NetAddress introduced;
    if (!udp_wire::DecodeAddress(image, introduced)) {
        Drop(UdpDropReason::BadAddress, source);
        return;
    }
    // The allowance is charged to the server that sent the reply, not to the node introduced: by
    // the port limits of ProbeAllowance, replies from one server port are answered at most 4 at
    // once, then 4 a second.
    if (!AllowProbeAnswer(source)) {
        Drop(UdpDropReason::RateLimited, source);
        return;
    }
    uint8_t ack[1];
    Transmit(introduced, ack, udp_wire::WriteProbeAck(ack));
}

// The target's host may answer from any port: with the target at port 7000, an ack from port 7003
// of the same host counts, and OnProbeAck then makes 7003 the target port. Another host must match
// a candidate in both address and port.
bool CNetworkUDP::IsExpectedProbeAck(const NetAddress& source) {
    // Called under linkLock.
    if (source.family == targetAddress.family && source.ip == targetAddress.ip)
        return true;
    return std::find(candidates.list.begin(), candidates.list.end(), source) != candidates.list.end();
}

void CNetworkUDP::OnProbeAck(const NetAddress& source) {
    CScopedLock link(linkLock);
    // Outside a connect the target is not used again (the next Connect sets it afresh).
    if (linkState != Probing && linkState != Joining) {
        Drop(UdpDropReason::WrongState, source);
        return;
    }
    // A forged ack from elsewhere would send the join, and the player's name, to its sender.
    if (!IsExpectedProbeAck(source)) {
        Drop(UdpDropReason::NotFromTarget, source);
        return;
    }
    // Every ack moves the target, also one that comes while joining: the joins go where the last
    // ack came from.
    targetAddress = source;
    if (linkState == Probing)
        linkState = Joining;
}

// ---------------------------------------------------------------------------------------------
// The server's side of a join

bool CNetworkUDP::RedirectList(std::vector<NetAddress>& list) {
    // Called under peerLock. The start is the first occupied slot with the smallest capacity above 0.
    int32_t start = -1;
    for (uint32_t slot = 0; slot < kPeerSlots; ++slot) {
        // A peer still setting up (perhaps a stranger's join that will never take part) takes no
        // one else.
        const UdpPeerSlot& peer = peerSlots[slot];
        if (peer.id < 0 || !peer.confirmed || peer.capacity == 0)
            continue;
        // Strictly less keeps the lowest slot among equals: capacities 4, 2 and 2 in slots 0, 1
        // and 2 give start 1.
        if (start < 0 || peer.capacity < peerSlots[static_cast<size_t>(start)].capacity)
            start = static_cast<int32_t>(slot);
    }
    if (start < 0)
        return false;
    for (uint32_t step = 0; step < udp_wire::kRedirectEntries; ++step) {
        // The walk wraps: with 8 slots and start 6, the third step looks at slot 0. Unfit slots
        // are passed over without a substitute, so the list may be short, and the start itself is
        // left out when it is not IPv4.
        const UdpPeerSlot& peer = peerSlots[(static_cast<uint32_t>(start) + step) % kPeerSlots];
        if (peer.id >= 0 && peer.confirmed && peer.capacity > 0 && peer.address.family == platform::AddressFamily::IPv4)
            list.push_back(peer.address);
    }
    return !list.empty();
}

// handlerLock is held from the parse to the end, so a join handled on another thread cannot take a
// slot listed in freeSlots. peerLock guards only the work on the peer tables and is free while the
// handler runs.
void CNetworkUDP::OnJoinRequest(const NetAddress& source, std::span<const uint8_t> datagram) {
    udp_wire::JoinView join{};
    if (!udp_wire::ParseJoin(datagram, join)) {
        Drop(UdpDropReason::Truncated, source);
        return;
    }
    CScopedLock handlerGuard(handlerLock);
    std::vector<uint32_t> freeSlots;
    {
        CScopedLock peers(peerLock);
        if (!running.load() || peerLimit == 0) {
            Drop(UdpDropReason::WrongState, source);
            return;
        }
        if (std::memcmp(join.identifier, acceptedIds[0].data(), udp_wire::kIdentifierBytes) != 0 &&
            std::memcmp(join.identifier, acceptedIds[1].data(), udp_wire::kIdentifierBytes) != 0) {
            Drop(UdpDropReason::UnknownIdentifier, source);
            return;
        }
        // Mend: no answer goes beyond the amplification bound: a join too short for the largest answer
        // (an accept with a full reply block) gets none, so none of its answers can exceed it.
        if (datagram.size() < udp_wire::kShortestAnsweredJoin) {
            Drop(UdpDropReason::ReplyTooLarge, source);
            return;
        }
        uint8_t answer[udp_wire::kMaxJoinAnswer];
        // A client repeats its join on each pass while joining. One that already has a slot gets
        // the same accept again from the kept code and reply, with no second handler call, even
        // when the server is full. Several peers can share a host key, so the whole address is
        // compared.
        auto [first, last] = peerMap.equal_range(HostKey(source));
        for (auto entry = first; entry != last; ++entry) {
            const UdpPeerSlot& peer = peerSlots[entry->second];
            if (peer.address != source)
                continue;
            const size_t length =
                udp_wire::WriteJoinAccept(answer, static_cast<uint8_t>(entry->second), localPort, peer.acceptCode,
                                          std::span<const uint8_t>(peer.reply.data(), peer.replyLength));
            Transmit(source, answer, length);
            return;
        }
        if (peerCount >= peerLimit) {
            std::vector<NetAddress> list;
            if (RedirectList(list))
                Transmit(source, answer, udp_wire::WriteRedirect(answer, list));
            return;
        }
        for (uint32_t slot = 0; slot < kPeerSlots; ++slot) {
            if (peerSlots[slot].id < 0)
                freeSlots.push_back(slot);
        }
    }
    // A result that is neither kAccept nor kRefuse offers the handler the next free slot; when
    // they run out, the join stays unanswered.
    for (uint32_t slot : freeSlots) {
        int32_t code = 0;
        const void* reply = nullptr;
        uint16_t replyLength = 0;
        const int result = handler == nullptr ? -1
                                              : handler->OnJoinRequest(slot, &code, join.payload.data(),
                                                                       static_cast<uint16_t>(join.payload.size()),
                                                                       &reply, &replyLength);
        if (result == INetworkUDPEventProc::kAccept) {
            // Without this, a null reply with a length would be read by the copy and the span
            // below.
            if (reply == nullptr)
                replyLength = 0;
            // Mend: a reply longer than the accept datagram carries is cut to it.
            replyLength = std::min<uint16_t>(replyLength, udp_wire::kMaxJoinReply);
            uint8_t answer[udp_wire::kMaxJoinAnswer];
            {
                CScopedLock peers(peerLock);
                // The id, the peerMap entry and peerCount must change together under peerLock: the
                // search for free slots, the lookup of a repeated join and the full check each
                // rely on one of them. The reply is copied because later repeats need its bytes
                // after the handler's pointer is gone from here.
                UdpPeerSlot& peer = peerSlots[slot];
                peer.address = source;
                peer.id = static_cast<int32_t>(slot);
                peer.missCount = 0;
                peer.acceptCode = code;
                peer.capacity = 0;
                peer.acceptedMs = clock->NowMs();
                peer.confirmed = false;
                peer.replyLength = replyLength;
                if (replyLength > 0)
                    std::memcpy(peer.reply.data(), reply, replyLength);
                peerMap.emplace(HostKey(source), slot);
                ++peerCount;
            }
            const size_t length =
                udp_wire::WriteJoinAccept(answer, static_cast<uint8_t>(slot), localPort, code,
                                          std::span<const uint8_t>(static_cast<const uint8_t*>(reply), replyLength));
            Transmit(source, answer, length);
            return;
        }
        if (result == INetworkUDPEventProc::kRefuse) {
            uint8_t answer[sizeof(udp_wire::JoinRefuseRecord)];
            Transmit(source, answer, udp_wire::WriteJoinRefuse(answer, code));
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The client's side of the answers

bool CNetworkUDP::IsAnswerFromTarget(const NetAddress& source) {
    // Called under linkLock. A join is answered from the address it went to.
    if (linkState != Joining) {
        Drop(UdpDropReason::WrongState, source);
        return false;
    }
    // Unlike a probe ack, an answer must match the port too; OnProbeAck has already set the target
    // to the exact address that answered.
    if (source != targetAddress) {
        Drop(UdpDropReason::NotFromTarget, source);
        return false;
    }
    return true;
}

// linkLock is taken twice so that it is not held while the handler runs. Joined is set only after
// the handler has had the code and reply, while serverAddress is set before it is called.
void CNetworkUDP::OnJoinAccepted(const NetAddress& source, std::span<const uint8_t> datagram) {
    udp_wire::JoinAcceptView accept{};
    if (!udp_wire::ParseJoinAccept(datagram, accept)) {
        Drop(UdpDropReason::Truncated, source);
        return;
    }
    CScopedLock handlerGuard(handlerLock);
    {
        CScopedLock link(linkLock);
        if (!IsAnswerFromTarget(source))
            return;
        serverAddress = source;
        serverMissCount = 0;
    }
    if (handler != nullptr)
        handler->OnJoinAccepted(accept.code, accept.reply.data(), static_cast<uint16_t>(accept.reply.size()));
    CScopedLock link(linkLock);
    linkState = Joined;
}

void CNetworkUDP::OnJoinRefused(const NetAddress& source, std::span<const uint8_t> datagram) {
    int32_t code = 0;
    if (!udp_wire::ParseJoinRefuse(datagram, code)) {
        Drop(UdpDropReason::Truncated, source);
        return;
    }
    CScopedLock handlerGuard(handlerLock);
    {
        CScopedLock link(linkLock);
        if (!IsAnswerFromTarget(source))
            return;
    }
    if (handler != nullptr)
        handler->OnJoinRefused(code);
    CScopedLock link(linkLock);
    linkState = Refused;
}

void CNetworkUDP::OnRedirect(const NetAddress& source, std::span<const uint8_t> datagram) {
    CScopedLock link(linkLock);
    // Outside a connect there is no thread to act on a redirect: it is ignored.
    if (linkState != Probing && linkState != Joining) {
        Drop(UdpDropReason::WrongState, source);
        return;
    }
    if (source != targetAddress) {
        Drop(UdpDropReason::NotFromTarget, source);
        return;
    }
    // Tested apart from the parse, so that a short datagram counts as Truncated and one of full
    // size that does not parse as BadCount.
    if (datagram.size() < sizeof(udp_wire::RedirectRecord)) {
        Drop(UdpDropReason::Truncated, source);
        return;
    }
    udp_wire::RedirectView redirect;
    if (!udp_wire::ParseRedirect(datagram, redirect)) {
        Drop(UdpDropReason::BadCount, source);
        return;
    }
    for (size_t i = 0; i < redirect.count; ++i) {
        // One entry equal to the present target rejects the whole list, since following it could
        // lead straight back to the node that sent the redirect.
        if (redirect.peers[i] == targetAddress) {
            Drop(UdpDropReason::RedirectToTarget, source);
            return;
        }
    }
    // The old target must be saved before it is overwritten: as the alternate, it is asked by
    // SendPass for introductions to the listed peers.
    alternateAddress = targetAddress;
    targetAddress = redirect.peers[0];
    candidates.list.assign(redirect.peers.begin(),
                           redirect.peers.begin() + static_cast<std::ptrdiff_t>(redirect.count));
    // The round in progress keeps its count, so it may be partly spent when peers[0] becomes the
    // target. Stepping from -1 gives index 0, so peers[0] then gets a full round before peers[1].
    candidates.index = -1;
    linkState = Probing;
}

void CNetworkUDP::OnServerDisconnect() {
    if (!running.load())
        return;
    if (!reconnectOnServerLeave.load()) {
        CScopedLock link(linkLock);
        if (linkState == Joined)
            linkState = Failed;
        return;
    }
    // The null host goes back to hostAddress, the host Connect was last given, not a peer that a
    // redirect led to. linkLock is not held here, as Connect takes connectStartLock before it.
    Connect(nullptr, 0, nullptr, kKeepPayload);
}
