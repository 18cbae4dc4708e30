/*
 * Runs a UDP endpoint on three standing threads: one drains the send queue, one reads datagrams
 * and switches on their first byte, and one sends keep-alives and counts silence. Session packets
 * enter through SendToServer or SendToPeer, wait in the queue as handles into the packet store,
 * and leave through Transmit; incoming ones go from Dispatch to the handler. Peers sit in a slot
 * table with a multimap beside it for lookup by address, both guarded by the peer lock. Open
 * resets this state before it starts the threads, and Close joins them before it closes the
 * socket.
 */
#include "net/network_udp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using platform::AddressFamily;
using platform::NetAddress;

// The peer map's key: the IPv4 address as a number, or a fold of an IPv6 address.
uint32_t CNetworkUDP::HostKey(const NetAddress& address) {
    if (address.family == AddressFamily::IPv4)
        return address.IPv4Value();
    // This is the 32-bit FNV-1a hash over the address bytes. Different addresses may share a key,
    // and the port is not part of it, so a key only narrows the search and FindPeer still compares
    // whole addresses.
    uint32_t hash = 2166136261u;
    for (uint8_t byte : address.ip)
        hash = (hash ^ byte) * 16777619u;
    return hash;
}

CNetworkUDP::CNetworkUDP() : peerSlots(kPeerSlots) {}

CNetworkUDP::~CNetworkUDP() {
    // Close returns at once when the transport is not running, so the connect thread is joined
    // again below, whatever Close did.
    Close();
    std::lock_guard connectGuard(connectStartLock);
    connectThread.Join();
}

// Mend: the sum stops at the largest 32-bit value rather than wrapping round to a small one.
uint32_t CNetworkUDP::FreeCapacity(uint32_t limit, uint32_t count, std::span<const uint32_t> reported) {
    // A limit lowered below the count gives 0 instead of wrapping. With limit 16, count 3 and
    // reports of 5 and 1000 the result is 13 + 5 + 256 = 274.
    uint64_t value = limit > count ? limit - count : 0;
    for (uint32_t capacity : reported)
        value += std::min(capacity, kMaxReportedCapacity);
    return static_cast<uint32_t>(std::min<uint64_t>(value, UINT32_MAX));
}

bool CNetworkUDP::Open(const udp_wire::Identifier& identifier, uint16_t port) {
    if (running.load())
        return false;
    {
        CScopedLock link(linkLock);
        linkState = Idle;
        serverAddress = NetAddress{};
    }
    {
        CScopedLock peers(peerLock);
        peerLimit = kPeerSlots;
        peerSlots.assign(kPeerSlots, UdpPeerSlot{});
        peerMap.clear();
        peerCount = 0;
    }
    // Both entries hold the same identifier until SetAlternateIdentifier replaces the second.
    acceptedIds = {identifier, identifier};
    localPort = port;
    if (!AcquireWinsock())
        return false;
    bool created = false;
    if (!Bind(port, created)) {
        ShowError(created ? "bind失败" : "接口初始化失败");
        // Undoes the AcquireWinsock above; Close would not do it, as it returns early while
        // running is false.
        ReleaseWinsock();
        return false;
    }
    joinPayload.clear();
    {
        // The send thread can end with packets still queued. Their handles are freed here first,
        // since clearing the queue alone would leave the buffers allocated in the store.
        CScopedLock queue(sendQueueLock);
        for (ManagedHandle handle : sendQueue)
            packetStore.Free(handle);
        sendQueue.clear();
    }
    // An earlier Close leaves the signal raised; without this the keep-alive waits would end at
    // once.
    stopSignal.Clear();
    sendEvent.Reset();
    // Must be set before the threads start, because each of their loops ends as soon as it reads
    // false.
    running.store(true);
    sendThread.Start([](void* self) { static_cast<CNetworkUDP*>(self)->SendThread(); }, this);
    sendThread.SetPriority(platform::ThreadPriority::TimeCritical);
    receiveThread.Start([](void* self) { static_cast<CNetworkUDP*>(self)->ReceiveThread(); }, this);
    receiveThread.SetPriority(platform::ThreadPriority::TimeCritical);
    keepAliveThread.Start([](void* self) { static_cast<CNetworkUDP*>(self)->KeepAliveThread(); }, this);
    return true;
}

bool CNetworkUDP::Bind(uint16_t port, bool& created) {
    localAddress = bindHost.WithPort(port);
    if (!socket.Open(localAddress, &created))
        return false;
    // Port 0 takes any free port: the port joins and introductions name is the one bound.
    localPort = socket.LocalPort();
    localAddress.port = localPort;
    return true;
}

void CNetworkUDP::Close() {
    if (!running.load())
        return;
    // Runs while the socket is still open, since its datagrams go out directly and not through the
    // queue. It also reports each held slot, so a handler that is set must still exist here.
    Disconnect();
    running.store(false);
    // The keep-alive and connect threads' waits end at once instead of running out, so that Close
    // does not wait out a half-second keep-alive pass.
    stopSignal.Raise();
    // Wakes the send thread if it is blocked on an empty queue, so that it sees running is false
    // and its join can finish.
    sendEvent.Signal();
    // The receive thread goes first, so that no reconnect can start a connect thread behind the
    // joins below.
    socket.Shutdown();
    receiveThread.Join();
    {
        std::lock_guard connectGuard(connectStartLock);
        connectThread.Join();
    }
    keepAliveThread.Join();
    sendThread.Join();
    // Closed only after the joins, because the keep-alive and send threads transmit through this
    // socket until they end.
    socket.Close();
    ReleaseWinsock();
    CScopedLock link(linkLock);
    joinPayload.clear();
}

void CNetworkUDP::Disconnect() {
    {
        CScopedLock link(linkLock);
        if (serverAddress.IsValid()) {
            uint8_t datagram[1];
            Transmit(serverAddress, datagram, udp_wire::WriteDisconnect(datagram));
        }
    }
    // The link lock is released by now: DropPeer takes the handler lock, which has to come before
    // it. Free slots pass through without a report.
    for (uint32_t slot = 0; slot < kPeerSlots; ++slot)
        DropPeer(slot);
    CScopedLock link(linkLock);
    linkState = Idle;
}

void CNetworkUDP::Transmit(const NetAddress& to, const uint8_t* data, size_t length) {
    if (length == 0)
        return;
    if (transmitHook) {
        transmitHook(to, data, length);
        return;
    }
    socket.SendTo(to, data, length);
}

void CNetworkUDP::Drop(UdpDropReason reason, const NetAddress& source) {
    drops.Note(reason, source, clock->NowMs());
}

bool CNetworkUDP::ReleaseSlot(uint32_t slot, NetAddress& address) {
    CScopedLock peers(peerLock);
    // A slot that is already free returns false. If a disconnect arrives just as the keep-alive
    // pass gives up on the same peer, the drop is thus reported once and the count falls once.
    if (slot >= peerSlots.size() || peerSlots[slot].id < 0)
        return false;
    UdpPeerSlot& peer = peerSlots[slot];
    address = peer.address;
    uint8_t datagram[1];
    Transmit(peer.address, datagram, udp_wire::WriteDisconnect(datagram));
    // Peers at one host share a key, so only the entry naming this slot is erased; erasing by key
    // would make the others impossible to find. The loop must stop there, as the erased iterator
    // is no longer valid.
    auto [first, last] = peerMap.equal_range(HostKey(peer.address));
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second == slot) {
            peerMap.erase(entry);
            break;
        }
    }
    peer.missCount = kMissLimit;
    peer.id = -1;
    return true;
}

void CNetworkUDP::ReportDropped(uint32_t slot, const NetAddress& /*address*/) {
    if (handler != nullptr)
        handler->OnPeerDropped(slot);
    // The count falls once the handler has been told (it still counts the dropped peer); no join
    // can take the slot meanwhile, since joins too run under the handler lock.
    CScopedLock peers(peerLock);
    --peerCount;
}

void CNetworkUDP::DropPeer(uint32_t slot) {
    // The handler lock is taken first, so that no join can take the slot before the drop is
    // reported; the handler is called without the peer lock.
    CScopedLock handlerGuard(handlerLock);
    NetAddress address;
    if (ReleaseSlot(slot, address))
        ReportDropped(slot, address);
}

void CNetworkUDP::ConfirmPeer(uint32_t slot) {
    CScopedLock peers(peerLock);
    // A call for a free slot changes nothing.
    if (slot < peerSlots.size() && peerSlots[slot].id >= 0)
        peerSlots[slot].confirmed = true;
}

bool CNetworkUDP::IsPeerConfirmed(uint32_t slot) {
    CScopedLock peers(peerLock);
    return slot < peerSlots.size() && peerSlots[slot].id >= 0 && peerSlots[slot].confirmed;
}

bool CNetworkUDP::IsPeerDead(uint32_t slot) {
    CScopedLock peers(peerLock);
    if (slot >= peerSlots.size() || peerSlots[slot].id < 0)
        return true;
    // The keep-alive pass raises the count from 10 to 11 in the same step in which it judges the
    // peer silent, so the peer already reads as dead in the short time before its slot is freed.
    return peerSlots[slot].missCount > kMissLimit;
}

void CNetworkUDP::SetHandler(INetworkUDPEventProc* newHandler) {
    // Handler calls run under this lock, so a call in progress on another thread finishes before
    // the swap, and the old handler gets none afterwards.
    CScopedLock guard(handlerLock);
    handler = newHandler;
}

int32_t CNetworkUDP::FindPeer(const NetAddress& address) {
    CScopedLock peers(peerLock);
    auto [first, last] = peerMap.equal_range(HostKey(address));
    for (auto entry = first; entry != last; ++entry) {
        // The slot can be freed once the lock is released, so a caller that goes on to use it has
        // to allow for that.
        if (peerSlots[entry->second].address == address)
            return static_cast<int32_t>(entry->second);
    }
    return -1;
}

// Mend: a limit above the 16 slots is taken as 16; the join handling would look past the slots.
void CNetworkUDP::SetPeerLimit(uint32_t limit) {
    CScopedLock peers(peerLock);
    // Lowering the limit drops no one: peers above it stay, and FreeCapacity counts no free slots
    // of this node until enough have left.
    peerLimit = std::min(limit, kPeerSlots);
}

uint32_t CNetworkUDP::GetPeerLimit() {
    CScopedLock peers(peerLock);
    return peerLimit;
}

uint32_t CNetworkUDP::GetPeerCount() {
    CScopedLock peers(peerLock);
    return peerCount;
}

void CNetworkUDP::SetAlternateIdentifier(const udp_wire::Identifier& identifier) {
    CScopedLock peers(peerLock);
    acceptedIds[1] = identifier;
}

NetAddress CNetworkUDP::GetServerAddress() {
    CScopedLock link(linkLock);
    return serverAddress;
}

UdpLinkState CNetworkUDP::GetState() {
    CScopedLock link(linkLock);
    return linkState;
}

uint32_t CNetworkUDP::GetServerMissCount() {
    CScopedLock link(linkLock);
    return serverMissCount;
}

void CNetworkUDP::PauseSending(bool paused) {
    sendingPaused.store(paused);
    // The send thread may have used up its wake-ups while paused and gone back to waiting, so
    // packets queued meanwhile need a new signal.
    if (!paused)
        sendEvent.Signal();
}

size_t CNetworkUDP::QueuedCount() {
    CScopedLock queue(sendQueueLock);
    return sendQueue.size();
}

// ---------------------------------------------------------------------------------------------
// Queueing

void CNetworkUDP::SendToServer(const void* data, uint32_t length, uint32_t lifetimeMs, ManagedHandle* replace) {
    NetAddress to;
    {
        CScopedLock link(linkLock);
        to = serverAddress;
    }
    // Without a server the packet is discarded silently and the caller's handle stays unchanged.
    if (!to.IsValid())
        return;
    Queue(UDP_TO_SERVER, to, data, length, lifetimeMs, replace);
}

void CNetworkUDP::SendToPeer(uint32_t slot, const void* data, uint32_t length, uint32_t lifetimeMs,
                             ManagedHandle* replace) {
    NetAddress to;
    {
        CScopedLock peers(peerLock);
        if (slot >= peerSlots.size() || peerSlots[slot].id < 0)
            return;
        // The address is fixed when the packet is queued: if the peer leaves first, the packet
        // still goes to that peer's address and not to whoever takes the slot next.
        to = peerSlots[slot].address;
    }
    Queue(UDP_TO_CLIENT, to, data, length, lifetimeMs, replace);
}

void CNetworkUDP::Queue(uint8_t type, const NetAddress& to, const void* data, uint32_t length, uint32_t lifetimeMs,
                        ManagedHandle* replace) {
    // Mend: a packet longer than a datagram carries is not queued rather than copied past the
    // buffer (the session never sends one).
    if (length > udp_wire::kMaxSessionPacket || (length > 0 && data == nullptr))
        return;
    // With a full queue the new packet is the one dropped, even if it would have replaced a
    // waiting one, and the caller's handle is left as it was.
    if (QueuedCount() >= kMaxQueued)
        return;
    ManagedHandle handle = 0;
    NET_PACKET_UDP_BUFFER* buffer = packetStore.Alloc(handle);
    if (buffer == nullptr)
        return;
    buffer->type = type;
    buffer->lifetimeMs = lifetimeMs;
    buffer->createdMs = clock->NowMs();
    buffer->address = to;
    if (length > 0)
        std::memcpy(buffer->payload, data, length);
    // Counts the type byte ahead of the payload: a 10-byte packet leaves as 11 bytes, and the
    // receiving Dispatch hands on 10.
    buffer->length = length + 1;
    {
        CScopedLock queue(sendQueueLock);
        // The caller's handle names its previous packet of this kind. If that one still waits it
        // is removed, so only the newest is sent; if it has already left the queue nothing
        // matches. Either way the new packet joins the back, and the caller's handle is updated
        // for the next call.
        if (replace != nullptr) {
            for (auto entry = sendQueue.begin(); entry != sendQueue.end() && running.load(); ++entry) {
                if (*entry == *replace) {
                    packetStore.Free(*entry);
                    sendQueue.erase(entry);
                    break;
                }
            }
            *replace = handle;
        }
        sendQueue.push_back(handle);
    }
    sendEvent.Signal();
}

// ---------------------------------------------------------------------------------------------
// Threads

void CNetworkUDP::SendThread() {
    while (running.load()) {
        sendEvent.Wait();
        // Several signals can merge into one wake-up of the auto-reset event, so each wake-up
        // drains the whole queue instead of sending one packet.
        while (running.load() && !sendingPaused.load()) {
            ManagedHandle handle = 0;
            {
                // Held only while the handle is taken out, so threads that queue packets do not
                // wait for a socket send.
                CScopedLock queue(sendQueueLock);
                if (sendQueue.empty())
                    break;
                handle = sendQueue.front();
                sendQueue.pop_front();
            }
            if (NET_PACKET_UDP_BUFFER* buffer = packetStore.Find(handle)) {
                // A lifetime of 0 never expires. A packet created at 5000 with a lifetime of 100
                // is sent at 5099 but discarded at 5100.
                if (buffer->lifetimeMs == 0 || clock->NowMs() - buffer->createdMs < buffer->lifetimeMs)
                    Transmit(buffer->address, buffer->Datagram(), buffer->length);
            }
            packetStore.Free(handle);
        }
    }
}

void CNetworkUDP::ReceiveThread() {
    uint8_t buffer[udp_wire::kReceiveBuffer];
    while (running.load()) {
        NetAddress source;
        const int received = socket.ReceiveFrom(buffer, sizeof buffer, source);
        // Checked again because Close may have shut the socket down during the blocking receive.
        if (!running.load())
            break;
        // An error does not end the thread. A result of 0 is no error and goes on to Dispatch,
        // which records it as an empty datagram.
        if (received < 0)
            continue;
        Dispatch(source, buffer, static_cast<size_t>(received));
    }
}

void CNetworkUDP::KeepAliveThread() {
    while (running.load())
        KeepAlivePass();
}

void CNetworkUDP::KeepAlivePass() {
    uint32_t value = 0;
    uint32_t period = 0;
    {
        CScopedLock peers(peerLock);
        // One wait per peer plus one at the end keeps a pass near half a second however many peers
        // there are: with 3 peers the period is 500 / 4 + 1 = 126 ms, and four waits take 504 ms.
        period = KeepAlivePeriodMs(peerCount);
        std::vector<uint32_t> reported;
        for (const UdpPeerSlot& peer : peerSlots) {
            if (peer.id >= 0)
                reported.push_back(peer.capacity);
        }
        value = FreeCapacity(peerLimit, peerCount, reported);
    }
    uint8_t keepAlive[sizeof(udp_wire::KeepAliveRecord)];
    const size_t keepAliveLength = udp_wire::WriteKeepAlive(keepAlive, value);
    for (uint32_t slot = 0; slot < kPeerSlots && running.load(); ++slot) {
        // The findings are noted under the peer lock and acted on after its release, because
        // DropPeer takes the handler lock, which must come first.
        bool occupied = false;
        bool silent = false;
        bool notSetUp = false;
        {
            CScopedLock peers(peerLock);
            UdpPeerSlot& peer = peerSlots[slot];
            if (peer.id >= 0) {
                occupied = true;
                Transmit(peer.address, keepAlive, keepAliveLength);
                // Compared before the increment: ten unanswered keep-alives bring the count to 10,
                // and the eleventh pass sends once more and drops the peer, after roughly five
                // seconds of silence.
                silent = peer.missCount >= kMissLimit;
                ++peer.missCount;
                // Answering keep-alives is not enough to stay: a peer that ConfirmPeer has not
                // marked loses its slot when the set-up time ends.
                notSetUp = !peer.confirmed && clock->NowMs() - peer.acceptedMs >= setUpMs.load();
            }
        }
        if (notSetUp)
            std::fprintf(stderr, "[net] the peer in slot %u took no part within %u ms: its slot is free again\n", slot,
                         setUpMs.load());
        if (silent || notSetUp)
            DropPeer(slot);
        if (occupied)
            clock->Wait(period, stopSignal);
    }
    if (!running.load())
        return;
    {
        CScopedLock link(linkLock);
        // After a failure this block is skipped, so the server gets no further keep-alives and the
        // count stops rising.
        if (linkState == Joined) {
            Transmit(serverAddress, keepAlive, keepAliveLength);
            if (serverMissCount >= kMissLimit)
                linkState = Failed;
            ++serverMissCount;
        }
    }
    // Also paces a node without peers: the loop above waits only after occupied slots, so without
    // this wait the thread would spin.
    clock->Wait(period, stopSignal);
}

// ---------------------------------------------------------------------------------------------
// Receive dispatch

bool CNetworkUDP::IsFromServer(const NetAddress& source, bool heard) {
    CScopedLock link(linkLock);
    // The validity check keeps an unset server address from matching a source.
    if (!serverAddress.IsValid() || source != serverAddress)
        return false;
    if (heard)
        serverMissCount = 0;
    return true;
}

void CNetworkUDP::Dispatch(const NetAddress& source, const uint8_t* data, size_t length) {
    // Both length checks come before the first byte is read as the type.
    if (length == 0) {
        Drop(UdpDropReason::Empty, source);
        return;
    }
    if (length > udp_wire::kMaxDatagram) {
        Drop(UdpDropReason::Oversized, source);
        return;
    }
    const std::span<const uint8_t> datagram(data, length);
    switch (datagram[0]) {
        case UDP_PROBE:
            OnProbe(source, datagram);
            return;
        case UDP_PROBE_REPLY:
            OnProbeReply(source, datagram);
            return;
        case UDP_PROBE_ACK:
            OnProbeAck(source);
            return;
        case UDP_KEEPALIVE: {
            uint32_t capacity = 0;
            if (!udp_wire::ParseKeepAlive(datagram, capacity)) {
                Drop(UdpDropReason::Truncated, source);
                return;
            }
            // Peers are looked up before the server, so a keep-alive from an address that holds a
            // slot refreshes that slot and leaves the server's miss count alone.
            const int32_t slot = FindPeer(source);
            if (slot >= 0) {
                CScopedLock peers(peerLock);
                UdpPeerSlot& peer = peerSlots[static_cast<size_t>(slot)];
                // The peer lock was free between the lookup and this point, so the slot may have
                // been released meanwhile; the datagram is then ignored.
                if (peer.id == slot) {
                    peer.capacity = std::min(capacity, kMaxReportedCapacity);
                    peer.missCount = 0;
                }
                return;
            }
            if (!IsFromServer(source, true))
                Drop(UdpDropReason::NotFromPeer, source);
            return;
        }
        case UDP_JOIN:
            OnJoinRequest(source, datagram);
            return;
        case UDP_JOIN_ACCEPT:
            OnJoinAccepted(source, datagram);
            return;
        case UDP_JOIN_REFUSE:
            OnJoinRefused(source, datagram);
            return;
        case UDP_REDIRECT:
            OnRedirect(source, datagram);
            return;
        case UDP_DISCONNECT: {
            const int32_t slot = FindPeer(source);
            if (slot >= 0) {
                DropPeer(static_cast<uint32_t>(slot));
                return;
            }
            // A disconnect is no sign of life, so it does not reset the miss count.
            if (IsFromServer(source, false))
                OnServerDisconnect();
            else
                Drop(UdpDropReason::NotFromPeer, source);
            return;
        }
        case UDP_TO_CLIENT: {
            // A lone type byte carries no packet; past this check the handler gets at least one
            // byte.
            if (length < 2) {
                Drop(UdpDropReason::Truncated, source);
                return;
            }
            if (!IsFromServer(source, true)) {
                Drop(UdpDropReason::NotFromServer, source);
                return;
            }
            // The handler is given a pointer into the receive buffer, which the next datagram
            // overwrites, so it has to copy whatever it keeps.
            CScopedLock handlerGuard(handlerLock);
            if (handler != nullptr)
                handler->OnReceiveFromServer(data + 1, static_cast<uint32_t>(length - 1));
            return;
        }
        case UDP_TO_SERVER: {
            if (length < 2) {
                Drop(UdpDropReason::Truncated, source);
                return;
            }
            const int32_t slot = FindPeer(source);
            if (slot < 0) {
                Drop(UdpDropReason::NotFromPeer, source);
                return;
            }
            {
                // Any session packet counts as a sign of life, not only a keep-alive. The lock
                // ends with this block, because the handler lock may not be taken inside it and
                // the handler may queue an answer that needs the peer lock.
                CScopedLock peers(peerLock);
                peerSlots[static_cast<size_t>(slot)].missCount = 0;
            }
            CScopedLock handlerGuard(handlerLock);
            if (handler != nullptr)
                handler->OnReceiveFromClient(static_cast<uint32_t>(slot), data + 1, static_cast<uint32_t>(length - 1));
            return;
        }
        default:
            Drop(UdpDropReason::UnknownType, source);
            return;
    }
}
