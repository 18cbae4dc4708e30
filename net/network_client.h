#pragma once

#include "net/network_base.h"

// The session of a fighting client or a spectator. Below it, watchers may join (when the host
// allows spectators).
class CNetworkClient : public CNetworkBase, public INetworkUDPEventProc {
public:
    // A watcher feeds up to this many watchers of its own.
    static constexpr uint32_t kWatcherPeerLimit = 4;

    CNetworkClient();
    ~CNetworkClient() override;

    bool IsDisconnected() override;

    void OnJoinAccepted(int32_t code, const void* reply, uint16_t replyLength) override;
    void OnJoinRefused(int32_t code) override;
    int OnJoinRequest(uint32_t slot, int32_t* code, const uint8_t* payload, uint16_t payloadLength, const void** reply,
                      uint16_t* replyLength) override;

    void OnReceiveFromServer(const uint8_t* packet, uint32_t length) override;
    // The replay requests of the watchers below this node.
    void OnReceiveFromClient(uint32_t slot, const uint8_t* packet, uint32_t length) override;
    bool IsWatcher() const override { return spectatorMode.load() != 0; }

    void SendInput() override;
    void OnInput(const CDPP_INPUT& packet) override;
    bool PopInput() override;
    bool SyncScene(uint8_t scene) override;
    // Sets the base delay (clamped to 0..8) and tells the host.
    void UpdateDelay(int value) override;
    int8_t GetDelay() override;
    bool ResendInput() override;
    void SetLocalSettings(const MatchSettings& selected) override;
    bool Terminate() override;
    void RequestMatchInfo() override;
    void SendMatchInfo() override;
    void OnMatchInfo(const CDPP_ACK_INFO& packet) override;

    // 1 when this node joined as a watcher.
    std::atomic<int32_t> spectatorMode{0};
    // Accepts taken in this session (a watcher's second one is a join after its server left).
    uint32_t joinsAccepted = 0;

protected:
    CDPP_SCENE& OwnScene() override { return clientScene; }
    CDPP_SCENE& PeerScene() override { return hostScene; }
    void SendToOtherSide(const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace) override;
};
