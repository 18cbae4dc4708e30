#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "engine/app/critical_section.h"
#include "engine/gfx/sprite.h"
#include "net/join_records.h"
#include "net/network_udp.h"

// The network session as the rest of the game sees it: the host's CNetworkServer, or the
// CNetworkClient of a fighting client or a spectator. It owns the transport, the two player
// names and the join decision. The input exchange is not built yet: StartSession is a stand-in
// (network_base_standin.cpp).

class CInputManager;
class CInputManagerEx;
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
    // Binds the local input and the profile's input slot once the connection is made.
    void StartSession(CInputManager* localInput, CProfile* profile1P, CProfile* profile2P);
    // Closes the transport (tells the peers, stops its threads).
    void Close() { udp.Close(); }
    // Host: the fighting client went silent (it is dropped); client: the link is lost.
    virtual bool IsDisconnected() = 0;

    CInputManagerEx* inputs[2] = {nullptr, nullptr};
    CReplayStore* replayLink = nullptr;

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
};
