/*
 * Runs the hosting side of a session, where slot 0 is the fighter and higher slots are watchers.
 * SendInput pairs the local word with the client's latest, sends the pairs not yet acknowledged
 * and queues the frame; OnInput brings back the client's word and acknowledgement, and PopInput
 * releases queued frames beyond the current delay, which follows the host's measured lead.
 * SyncScene fills the queue before a scene plays. Match settings travel separately, once
 * SetLocalSettings has marked them ready.
 */
#include "net/network_server.h"

#include <algorithm>
#include <cstring>

namespace {

// The request's kind and name, or false for a payload too short to say what it asks. A payload
// shorter than the 40-byte record reads as zeros beyond its end.
bool ReadJoinPayload(const uint8_t* payload, uint16_t length, JoinPayload& out) {
    if (payload == nullptr || length < 2)
        return false;
    out = JoinPayload{};
    std::memcpy(&out, payload, std::min<size_t>(length, sizeof out));
    return true;
}

}  // namespace

CNetworkServer::CNetworkServer() {
    udp.SetHandler(this);
}

CNetworkServer::~CNetworkServer() {
    udp.SetHandler(nullptr);
}

bool CNetworkServer::IsDisconnected() {
    if (!udp.IsPeerDead(0))
        return false;
    udp.DropPeer(0);
    return true;
}

int CNetworkServer::OnJoinRequest(uint32_t slot, int32_t* code, const uint8_t* payload, uint16_t payloadLength,
                                  const void** reply, uint16_t* replyLength) {
    using namespace join_codes;
    JoinPayload request;
    const bool readable = ReadJoinPayload(payload, payloadLength, request);
    if (slot == 0) {
        if (clientJoined || sessionStarted || !readable) {
            *code = kRefuseInvalid;
            return kRefuse;
        }
        if (request.kind == JoinPayload::kWatch) {
            *code = allowSpectators ? kRefuseNothingToWatch : kRefuseNoSpectators;
            return kRefuse;
        }
        // The name must lie within the payload that came.
        if (request.nameLength < 1 || request.nameLength > kNameBytes - 1 || 2u + request.nameLength > payloadLength) {
            *code = kRefuseInvalid;
            return kRefuse;
        }
        {
            CScopedLock session(sessionLock);
            // Cleared first so that a shorter name keeps no tail of an earlier one; at most
            // kNameBytes - 1 bytes follow, so a zero ends it.
            std::memset(replyBlock.clientName, 0, kNameBytes);
            std::memcpy(replyBlock.clientName, request.name, request.nameLength);
        }
        clientJoined = 1;
        *code = allowSpectators ? kFighterWithSpectators : kFighter;
    } else {
        if (!readable || request.kind != JoinPayload::kWatch) {
            *code = kRefuseInvalid;
            return kRefuse;
        }
        if (!allowSpectators) {
            *code = kRefuseNoSpectators;
            return kRefuse;
        }
        if (!clientJoined) {
            *code = kRefuseNothingToWatch;
            return kRefuse;
        }
        *code = kWatcher;
    }
    {
        CScopedLock session(sessionLock);
        replyBlock.SetDataSetFlag(dataSetFlag);
    }
    *reply = &replyBlock;
    *replyLength = sizeof(JoinReplyBlock);
    return kAccept;
}

void CNetworkServer::OnReceiveFromClient(uint32_t slot, const uint8_t* packet, uint32_t length) {
    if (length == 0)
        return;
    // The other slots hold watchers: only their replay requests are served.
    if (slot != 0) {
        CDPP_REQ_REPLAY request;
        if (packet[0] == DPP_REQ_REPLAY && request.Parse(packet, length)) {
            udp.ConfirmPeer(slot);
            AnswerReplayRequest(slot, request);
        }
        return;
    }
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
        case DPP_DELAY: {
            CDPP_DELAY received;
            if (!received.Parse(packet, length))
                return;
            // A base delay above 8 (no client sends one) is taken as 8.
            CScopedLock session(sessionLock);
            baseDelay = static_cast<int8_t>(std::min<int>(received.delay, kMaxBaseDelay));
            return;
        }
        case DPP_TERMINATE: {
            CScopedLock session(sessionLock);
            peerTerminated = 1;
            return;
        }
        default:
            return;
    }
}

void CNetworkServer::OnPeerDropped(uint32_t slot) {
    if (slot != 0)
        return;
    CScopedLock session(sessionLock);
    clientScene.scene = kNoScene;
    // In a started session the name and clientJoined stay, so OnJoinRequest refuses a replacement;
    // before that, both are cleared and the slot is open to another opponent.
    if (sessionStarted)
        return;
    // The game thread may be drawing the name (it copies it under the same lock).
    std::memset(replyBlock.clientName, 0, kNameBytes);
    clientJoined = 0;
    ++opponentsDropped;
}

bool CNetworkServer::IsOpponentReady() {
    if (!clientJoined)
        return false;
    CScopedLock session(sessionLock);
    return clientScene.scene == kSelectScene;
}

void CNetworkServer::CancelOpponent() {
    udp.DropPeer(0);
}

void CNetworkServer::Reset() {
    CScopedLock session(sessionLock);
    CNetworkBase::Reset();
    delay = kStartDelay;
    delaySamples = leadSum = 0;
    peerAckFrame = 0;
}

void CNetworkServer::SendInput() {
    CScopedLock session(sessionLock);
    // 1. A client that lags too far gets the last packet again, and no frame is made.
    const uint32_t lead = inputPacket.frame - peerAckFrame;
    // With a delay of 2 the limit is 5: at frame 105 with 100 acknowledged a frame is still made,
    // at 106 the lead is 6 and the old packet is repeated.
    if (lead > static_cast<uint32_t>(delay + 3)) {
        SendToPeer(0, inputPacket, kInputLifetimeMs, &inputPacket.handle);
        return;
    }
    // 2-5. The new frame's pair goes in front; pairs the client acknowledged fall off the back.
    const InputWord own = LocalWord();
    // The word that arrived last, used again if nothing new came. The host thereby settles which
    // word belongs to the frame, and both sides play this pair.
    const InputWord client = clientLastInput;
    ++inputPacket.frame;
    inputPacket.words.push_front(client);
    inputPacket.words.push_front(own);
    // Two words per unacknowledged frame: at frame 10 with 7 acknowledged, six words stay, for
    // frames 10, 9 and 8. The client refuses a packet that lacks a pair for a frame new to it.
    while (inputPacket.words.size() > 2u * (inputPacket.frame - peerAckFrame))
        inputPacket.words.resize(inputPacket.words.size() - 2);
    // 6-8.
    SendToPeer(0, inputPacket, kInputLifetimeMs, &inputPacket.handle);
    UpdateDelay(0);
    QueueFrame(own, client);
}

void CNetworkServer::OnInput(const CDPP_INPUT& packet) {
    CScopedLock session(sessionLock);
    // A frame the host has not made yet is refused, which keeps peerAckFrame at or below
    // inputPacket.frame; otherwise the unsigned lead taken from the two would wrap to a huge
    // value.
    if (packet.frame > inputPacket.frame || packet.scene != hostScene.scene)
        return;
    // Mend: the client's word is kept to the 10 bits a word carries, as the client keeps the pairs
    // it receives: a stray higher bit from a faulty peer would otherwise reach the host's queue
    // alone, and the two sides would play different words.
    clientLastInput = packet.words.empty() ? 0 : static_cast<InputWord>(packet.words.front() & kWordMask);
    // A packet overtaken on the way carries an older frame and must not lower the mark, as pairs
    // up to it are already trimmed.
    peerAckFrame = std::max(peerAckFrame, packet.frame);
    // The client plays the session's input: it keeps its slot.
    udp.ConfirmPeer(0);
}

bool CNetworkServer::PopInput() {
    CScopedLock input(inputLock);
    // With a delay of 3, three queued frames release nothing and a fourth does.
    if (players[0].queue.size() <= static_cast<size_t>(std::max<int8_t>(delay, 0)))
        return false;
    ReleaseFrame();
    return true;
}

bool CNetworkServer::SyncScene(uint8_t scene) {
    if (!MeetInScene(scene))
        return false;
    sessionStarted = 1;
    // One frame is made per call until the queue holds as many as the delay, the level PopInput
    // keeps in reserve; a call where SendInput only repeats its packet adds none.
    if (QueuedFrames() < static_cast<size_t>(std::max<int8_t>(delay, 0))) {
        SendInput();
        return false;
    }
    return true;
}

void CNetworkServer::UpdateDelay(int) {
    CScopedLock session(sessionLock);
    const uint32_t lead = inputPacket.frame - peerAckFrame;
    if (lead >= kSampledLeads || inputPacket.frame == 0)
        return;
    ++delaySamples;
    leadSum += static_cast<int32_t>(lead);
    if (delaySamples > 0 && delaySamples < kSampleLimit) {
        const int32_t mean = leadSum / delaySamples;
        // Base delay plus mean lead, in whole frames: a base of 2 with leads 1, 2 and 4 gives 7 /
        // 3 = 2 and a delay of 4, if kMaxDelay allows it.
        delay = static_cast<int8_t>(std::min<int32_t>(kMaxDelay, std::max<int32_t>(baseDelay, baseDelay + mean)));
    } else if (delaySamples > kSampleLimit) {
        // The sample that reaches kSampleLimit leaves the delay as it is; the next one empties the
        // counters, itself included, and a new mean begins while the last delay stays in force.
        delaySamples = leadSum = 0;
    }
}

int8_t CNetworkServer::GetDelay() {
    CScopedLock session(sessionLock);
    return delay;
}

void CNetworkServer::SendToOtherSide(const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace) {
    SendToPeer(0, packet, lifetimeMs, replace);
}

void CNetworkServer::SetLocalSettings(const MatchSettings& selected) {
    CScopedLock guard(settingsLock);
    settings.players[0].deck = selected.players[0].deck;
    keyOptions[0] = localBinding != nullptr ? localBinding->comboMode : 0;
    for (int i = 0; i < 2; ++i) {
        settings.players[i].characterId = selected.players[i].characterId;
        settings.players[i].palette = selected.players[i].palette;
        settings.players[i].deckSlot = selected.players[i].deckSlot;
        settings.players[i].control = selected.players[i].control;
    }
    settings.stageId = selected.stageId;
    settings.musicId = selected.musicId;
    settings.randomSeed = selected.randomSeed;
    localInfoReady = 1;
}

bool CNetworkServer::ResendInput() {
    CScopedLock session(sessionLock);
    if (inputPacket.frame == peerAckFrame)
        return false;
    SendToPeer(0, inputPacket, kInputLifetimeMs, &inputPacket.handle);
    return true;
}

bool CNetworkServer::Terminate() {
    CScopedLock session(sessionLock);
    // Returns true only after repeated calls: input is resent until the client has acknowledged
    // every frame, then each call sends the end until the client's own terminate packet has set
    // peerTerminated. ResendInput takes the session lock again, so one thread must be able to hold
    // it twice.
    if (ResendInput())
        return false;
    SendToPeer(0, CDPP_TERMINATE(), kTerminateLifetimeMs, nullptr);
    return peerTerminated != 0;
}

void CNetworkServer::RequestMatchInfo() {
    SendToPeer(0, CDPP_REQ_INFO(), kHostRequestLifetimeMs, nullptr);
}

void CNetworkServer::SendMatchInfo() {
    if (!localInfoReady.load())
        return;
    CDPP_ACK_INFO info;
    {
        CScopedLock guard(settingsLock);
        for (int i = 0; i < 2; ++i) {
            info.character[i] = static_cast<uint8_t>(settings.players[i].characterId);
            info.palette[i] = settings.players[i].palette;
            info.deckSlot[i] = settings.players[i].deckSlot;
        }
        // Only the host's deck and key option go out; the client fills in its own deck from its
        // profile, by the fighter and deck slot sent above.
        info.deck[0] = settings.players[0].deck;
        info.keyOption[0] = keyOptions[0];
        info.stage = settings.stageId;
        info.music = settings.musicId;
        info.seed = settings.randomSeed;
    }
    SendToPeer(0, info, 0, nullptr);
}

void CNetworkServer::OnMatchInfo(const CDPP_ACK_INFO& packet) {
    if (!IsAcceptableDeck(packet.deck[1])) {
        RefuseMatchInfo("the client's deck holds more cards than a deck may");
        return;
    }
    int32_t clientFighter;
    {
        CScopedLock guard(settingsLock);
        // The fighter comes from the host's settings, not from the packet. They are set by then,
        // because the client answers only after the host's information has reached it.
        clientFighter = settings.players[1].characterId;
    }
    if (!DeckCardsExist(clientFighter, packet.deck[1])) {
        RefuseMatchInfo("the client's deck holds a card its fighter does not have");
        return;
    }
    CScopedLock guard(settingsLock);
    // Reached only when both checks pass, so a refused deck leaves the settings untouched. The
    // packet's fighters, stage and seed are ignored: the host's stand.
    settings.players[1].deck = packet.deck[1];
    keyOptions[1] = packet.keyOption[1];
    peerInfoArrived = 1;
}
