#include "net/network_client.h"

#include <algorithm>

#include "game/save/profile.h"

CNetworkClient::CNetworkClient() {
    udp.SetHandler(this);
}

CNetworkClient::~CNetworkClient() {
    udp.SetHandler(nullptr);
}

bool CNetworkClient::IsDisconnected() {
    const UdpLinkState state = udp.GetState();
    return state != Joined && state != Probing && state != Joining;
}

void CNetworkClient::OnJoinAccepted(int32_t code, const void* reply, uint16_t replyLength) {
    joinReplyCode = code;
    spectatorMode = code & join_codes::kWatcherBit;
    if (spectatorMode)
        udp.SetPeerLimit(kWatcherPeerLimit);
    // A fighter's select and battle run on the host session's frames, which a host that leaves
    // and hosts again does not continue: its leaving ends this session instead of a join to the
    // new one. A watcher joins again (the same host sends it on to the new fighter) and starts
    // its watching afresh.
    udp.SetReconnectOnServerLeave(spectatorMode != 0);
    if (joinsAccepted++ > 0)
        ForgetWatchedMatch();
    allowSpectators = (code & join_codes::kSpectatorsBit) != 0 ? 1 : 0;
    // A short or missing block (an older accept repeated) leaves zeros, never stale bytes. A
    // watcher that joins again takes the names while the game thread may be drawing them.
    CScopedLock session(sessionLock);
    replyBlock.AdoptReceived(reply, replyLength);
    dataSetFlag = replyBlock.DataSetFlag() != 0 ? 1 : 0;
}

void CNetworkClient::OnJoinRefused(int32_t code) {
    joinReplyCode = code;
}

int CNetworkClient::OnJoinRequest(uint32_t, int32_t* code, const uint8_t* payload, uint16_t payloadLength,
                                  const void** reply, uint16_t* replyLength) {
    using namespace join_codes;
    const bool fight = payload == nullptr || payloadLength < 1 || payload[0] != JoinPayload::kWatch;
    if (fight) {
        *code = allowSpectators ? kRefuseNothingToWatch : kRefuseNoSpectators;
        return kRefuse;
    }
    if (!allowSpectators) {
        *code = kRefuseNoSpectators;
        return kRefuse;
    }
    *code = kWatcher;
    *reply = &replyBlock;
    *replyLength = sizeof(JoinReplyBlock);
    return kAccept;
}

void CNetworkClient::OnReceiveFromServer(const uint8_t* packet, uint32_t length) {
    if (length == 0)
        return;
    if (DispatchStreamPacket(packet, length))
        return;
    switch (packet[0]) {
        case DPP_ACK_INFO: {
            CDPP_ACK_INFO info;
            if (info.Parse(packet, length))
                OnMatchInfo(info);
            return;
        }
        case DPP_REQ_INFO:
            SendMatchInfo();
            return;
        case DPP_TERMINATE: {
            SendToServer(CDPP_TERMINATE(), kTerminateLifetimeMs, nullptr);
            CScopedLock session(sessionLock);
            peerTerminated = 1;
            return;
        }
        case DPP_REPLAY:
        case DPP_REPLAY_OLD: {
            CDPP_REPLAY replay;
            if (replay.Parse(packet, length))
                OnReplay(replay);
            return;
        }
        default:
            return;
    }
}

void CNetworkClient::OnReceiveFromClient(uint32_t slot, const uint8_t* packet, uint32_t length) {
    CDPP_REQ_REPLAY request;
    if (length > 0 && packet[0] == DPP_REQ_REPLAY && request.Parse(packet, length)) {
        udp.ConfirmPeer(slot);
        AnswerReplayRequest(slot, request);
    }
}

void CNetworkClient::SendInput() {
    CScopedLock session(sessionLock);
    inputPacket.words.assign(1, LocalWord());
    SendToServer(inputPacket, kInputLifetimeMs, &inputPacket.handle);
}

void CNetworkClient::OnInput(const CDPP_INPUT& packet) {
    CScopedLock session(sessionLock);
    const uint32_t newest = packet.frame;
    const uint32_t held = inputPacket.frame;
    if (newest <= held || packet.scene != clientScene.scene)
        return;
    // The packet must hold a pair for every new frame; the difference is taken in 64 bits so
    // that a frame far ahead cannot wrap the test.
    const uint64_t newFrames = uint64_t{newest} - held;
    if (newFrames > packet.words.size() / 2)
        return;
    inputPacket.frame = newest;
    // Pairs stand newest first: frame newest - k at positions 2k (host) and 2k + 1 (client). Each
    // word is kept to its 10 bits, as the host keeps the client's word.
    for (uint64_t k = newFrames; k-- > 0;) {
        const InputWord host = packet.words[static_cast<size_t>(2 * k)] & kWordMask;
        const InputWord client = packet.words[static_cast<size_t>(2 * k + 1)] & kWordMask;
        QueueFrame(host, client);
    }
}

bool CNetworkClient::PopInput() {
    if (IsWatcher())
        return PopWatchedInput();
    // 1.
    if (waitTicks > 0) {
        --waitTicks;
        return false;
    }
    // 2-3.
    const size_t queued = QueuedFrames();
    const auto base = static_cast<size_t>(std::max<int8_t>(GetDelay(), 0));
    if (queued == 0) {
        if (popStreak == 0)
            waitTicks = static_cast<uint8_t>(base);
        popStreak = 0;
        return false;
    }
    // 4.
    if (popStreak > 0) {
        if (queued < base + 1) {
            popStreak = 0;
            if (queued < base)
                ++waitTicks;
            return false;
        }
        if (popStreak >= 2) {
            popStreak = 0;
            return false;
        }
    }
    // 5.
    ReleaseFrame();
    ++popStreak;
    return true;
}

bool CNetworkClient::SyncScene(uint8_t scene) {
    if (!MeetInScene(scene))
        return false;
    if (QueuedFrames() == 0) {
        SendInput();
        return false;
    }
    return true;
}

// Mend: the base delay is brought into 0 to 8 (what the player can choose) rather than stored as
// given: a value out of that range would wrap in the signed byte (200 reads as -56) while the host
// clamps what it receives to 8, and the two sides would pace by different delays.
void CNetworkClient::UpdateDelay(int value) {
    const auto clamped = static_cast<int8_t>(std::clamp<int>(value, 0, kMaxBaseDelay));
    {
        CScopedLock session(sessionLock);
        baseDelay = clamped;
    }
    SendToServer(CDPP_DELAY(static_cast<uint8_t>(clamped)), 0, nullptr);
}

int8_t CNetworkClient::GetDelay() {
    CScopedLock session(sessionLock);
    return baseDelay;
}

void CNetworkClient::SendToOtherSide(const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace) {
    SendToServer(packet, lifetimeMs, replace);
}

void CNetworkClient::SetLocalSettings(const MatchSettings& selected) {
    CScopedLock guard(settingsLock);
    keyOptions[1] = localBinding != nullptr ? localBinding->comboMode : 0;
    settings.players[0].control = selected.players[0].control;
    settings.players[1].control = selected.players[1].control;
    localInfoReady = 1;
}

bool CNetworkClient::ResendInput() {
    // A watcher takes no part in the input exchange.
    if (IsWatcher())
        return false;
    CScopedLock session(sessionLock);
    SendToServer(inputPacket, kInputLifetimeMs, &inputPacket.handle);
    return true;
}

bool CNetworkClient::Terminate() {
    CScopedLock session(sessionLock);
    if (peerTerminated)
        return true;
    ResendInput();
    return false;
}

void CNetworkClient::RequestMatchInfo() {
    SendToServer(CDPP_REQ_INFO(), kClientRequestLifetimeMs, nullptr);
}

void CNetworkClient::SendMatchInfo() {
    // Answered whenever the host's part has come in this stream, however often the host asks: a
    // mend of a hang, where answering only on the flag of a fresh arrival left a late request
    // unanswered and the host waiting for ever.
    if (!localInfoReady.load() || !hostInfoArrived.load())
        return;
    CDPP_ACK_INFO info;
    {
        CScopedLock guard(settingsLock);
        info.deck[1] = settings.players[1].deck;
        info.keyOption[1] = keyOptions[1];
    }
    SendToServer(info, 0, nullptr);
}

void CNetworkClient::OnMatchInfo(const CDPP_ACK_INFO& packet) {
    if (IsWatcher()) {
        OnWatchedMatchInfo(packet);
        return;
    }
    if (!IsAcceptableMatchInfo(packet, false))
        return;
    CScopedLock guard(settingsLock);
    for (int i = 0; i < 2; ++i) {
        settings.players[i].characterId = packet.character[i];
        settings.players[i].palette = packet.palette[i];
        settings.players[i].deckSlot = packet.deckSlot[i];
    }
    settings.players[0].deck = packet.deck[0];
    keyOptions[0] = packet.keyOption[0];
    std::deque<uint16_t> ownDeck;
    if (localProfile != nullptr)
        localProfile->GetDeck(&ownDeck, packet.character[1], packet.deckSlot[1]);
    settings.players[1].deck = ownDeck;
    settings.stageId = packet.stage;
    settings.musicId = packet.music;
    settings.randomSeed = packet.seed;
    peerInfoArrived = 1;
    hostInfoArrived = 1;
}
