#pragma once

#include <cstdint>

class CNetworkBase;

// One tick of a fighting node's network battle (the host's or the fighting client's), apart from
// drawing: the local word goes to the session, the battle runs one frame for every frame the
// session releases, and the match's end is marked where the other side marks it too.
class INetBattleFrames {
public:
    virtual ~INetBattleFrames() = default;
    // The battle runs without the peer's input: a menu is open or the match's result is shown.
    virtual bool AtStandstill() = 0;
    // Reads the local device: its word is the one this side sends next.
    virtual void ReadLocalInput() = 0;
    // One battle frame (the battle manager's Update): 0 goes on, 1 the match is over and the
    // select screen follows, anything else leaves the session's battle.
    virtual int32_t RunFrame() = 0;
};

enum class NetBattleStep : uint8_t {
    kStay,
    kToSelect,  // the match is over here or the peer is back on its select screen
    kLeave,     // the battle ended otherwise (back to the title)
    kLinkLost,
};

NetBattleStep RunNetBattleTick(CNetworkBase& session, INetBattleFrames& battle);
