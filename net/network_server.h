#pragma once

#include "net/network_base.h"

// The host's session: it accepts one fighting client into peer slot 0 and, when it allows them,
// spectators into the other slots once the fighter is there.
class CNetworkServer : public CNetworkBase, public INetworkUDPEventProc {
public:
    CNetworkServer();
    ~CNetworkServer() override;

    bool IsDisconnected() override;

    int OnJoinRequest(uint32_t slot, int32_t* code, const uint8_t* payload, uint16_t payloadLength, const void** reply,
                      uint16_t* replyLength) override;
    void OnReceiveFromClient(uint32_t slot, const uint8_t* packet, uint32_t length) override;
    // The fighting client's slot was freed (it left, went silent, or took no part in time): until
    // the session has started, the slot is open to the next fighter.
    void OnPeerDropped(uint32_t slot) override;

    // The fighter has joined and its select screen is there (it asked for the select scene): the
    // host's player can go to the select screen to meet it.
    bool IsOpponentReady();
    // The host's player turns the joined fighter away (it hears that the host left).
    void CancelOpponent();

    void Reset() override;
    void SendInput() override;
    void OnInput(const CDPP_INPUT& packet) override;
    bool PopInput() override;
    bool SyncScene(uint8_t scene) override;
    void UpdateDelay(int value) override;
    int8_t GetDelay() override;
    bool ResendInput() override;
    void SetLocalSettings(const MatchSettings& selected) override;
    bool Terminate() override;
    void RequestMatchInfo() override;
    void SendMatchInfo() override;
    void OnMatchInfo(const CDPP_ACK_INFO& packet) override;

    static constexpr int8_t kStartDelay = 2;
    static constexpr int8_t kMaxDelay = 10;
    static constexpr uint32_t kSampledLeads = 10;
    static constexpr int32_t kSampleLimit = 20000;

    int32_t delaySamples = 0;
    int32_t leadSum = 0;
    // The highest host frame the client has acknowledged.
    uint32_t peerAckFrame = 0;
    // Fighting clients that were dropped before the session started (the connect menu tells the
    // host's player of each), and whether it has started: once both sides met on the select
    // screen, no other fighter is taken.
    std::atomic<uint32_t> opponentsDropped{0};
    std::atomic<uint8_t> sessionStarted{0};

protected:
    CDPP_SCENE& OwnScene() override { return hostScene; }
    CDPP_SCENE& PeerScene() override { return clientScene; }
    void SendToOtherSide(const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace) override;
};
