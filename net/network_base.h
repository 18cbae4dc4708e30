#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "engine/app/critical_section.h"
#include "engine/gfx/sprite.h"
#include "engine/input/input_manager.h"
#include "frontend/save/input_binding.h"
#include "net/join_records.h"
#include "net/network_udp.h"
#include "net/session_packets.h"

// The network session as the rest of the game sees it: the host's CNetworkServer, or the
// CNetworkClient of a fighting client or a spectator. It owns the transport, the two player
// names, the join decision and the lockstep input exchange. The match set-up exchange and the
// spectator relay are not built yet.

class CProfile;
class CReplayStore;

class CNetworkBase {
public:
    static constexpr size_t kNameBytes = JoinReplyBlock::kNameBytes;

    CNetworkBase();
    virtual ~CNetworkBase();
    CNetworkBase(const CNetworkBase&) = delete;
    CNetworkBase& operator=(const CNetworkBase&) = delete;

    // Host only, before the transport opens: the host player's name (at most 31 bytes, cut on a
    // character boundary) and whether spectators may join.
    void SetPlayerName(const char* name, bool allowSpectators);
    // Binds the local input (whose produced word this side sends) and the players' bindings to
    // the session's player inputs once the connection is made, and starts the input exchange.
    void StartSession(CInputManager* localInput, CProfile* profile1P, CProfile* profile2P);
    // Closes the transport (tells the peers, stops its threads).
    void Close() { udp.Close(); }
    // Host: the fighting client went silent (it is dropped); client: the link is lost.
    virtual bool IsDisconnected() = 0;

    // --- Lockstep input exchange (game thread unless said otherwise) ---
    // Starts a new input stream: queues and packets emptied, frames restart at 1.
    virtual void Reset();
    // Makes or re-sends this side's input packet.
    virtual void SendInput() = 0;
    // Receive thread: the peer's input packet.
    virtual void OnInput(const CDPP_INPUT& packet) = 0;
    // True when one frame may be played now; each player's oldest queued word has then become
    // its input's supplied word.
    virtual bool PopInput() = 0;
    // True once both sides are in `scene` and enough input is queued to start.
    virtual bool SyncScene(uint8_t scene) = 0;
    // The peer's scene as known here: overwritten, or read as a signed byte (255 reads -1).
    virtual void SetScene(uint8_t scene);
    virtual int GetScene();
    virtual void UpdateDelay(int value) = 0;
    virtual int8_t GetDelay() = 0;

    static constexpr InputWord kWordMask = 0x3FF;
    static constexpr uint32_t kSceneLifetimeMs = 80;
    static constexpr uint32_t kInputLifetimeMs = 80;
    static constexpr uint32_t kTerminateLifetimeMs = 80;
    static constexpr uint8_t kNoScene = 255;
    static constexpr int8_t kMaxBaseDelay = 8;

    CInputManagerEx* inputs[2] = {nullptr, nullptr};
    CReplayStore* replayLink = nullptr;

    CCriticalSection sessionLock;
    CDPP_SCENE hostScene;
    CDPP_SCENE clientScene;
    InputWord clientLastInput = 0;
    int8_t delay = 1;
    int8_t baseDelay = 1;
    // Client: frame-release smoothing (game thread only).
    uint8_t popStreak = 0;
    uint8_t waitTicks = 0;
    CDPP_INPUT inputPacket;
    uint8_t peerTerminated = 0;
    CCriticalSection inputLock;
    NetPlayerInput players[2];
    InputBinding bindings[2];
    InputBinding* localBinding = nullptr;
    CInputManagerEx* localInput = nullptr;
    CInputManagerEx* activeInput = nullptr;

    // The players' names (host's, then the fighting client's, each zero-terminated) and the
    // host's data-set flag, as the accept of a join carries them.
    JoinReplyBlock replyBlock;
    CSprite nameSprites[2];
    // Host: a fighting client has been accepted.
    std::atomic<uint8_t> clientJoined{0};
    std::atomic<uint8_t> allowSpectators{0};
    // Client: the code of the last accept or refusal.
    std::atomic<int32_t> joinReplyCode{0};
    // The host's sibling-data-missing flag, shared by every node of the session.
    std::atomic<int32_t> dataSetFlag{0};
    CNetworkUDP udp;

protected:
    // The active input's produced word, masked to the bits a word carries.
    InputWord LocalWord() const;
    // Player 1's queued words (under inputLock).
    size_t QueuedFrames();
    // Both players' oldest words become their supplied words (under inputLock).
    void ReleaseFrame();
    // Under inputLock: the words of one frame join the players' queues.
    void QueueFrame(InputWord player1, InputWord player2);
    void SendToServer(const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace);
    void SendToPeer(uint32_t slot, const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace);

    // The two sides mirror each other: the host's own scene is hostScene and its peer the client
    // in slot 0; the client's own scene is clientScene and its peer its server.
    virtual CDPP_SCENE& OwnScene() = 0;
    virtual CDPP_SCENE& PeerScene() = 0;
    virtual void SendToOtherSide(const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace) = 0;
    // The scene and input packets of the peer; false for any other type.
    bool DispatchStreamPacket(const uint8_t* packet, uint32_t length);
    // The first two steps of SyncScene: true once both sides are in the scene (the input stream
    // then restarts once, the first time they meet there).
    bool MeetInScene(uint8_t scene);
};
