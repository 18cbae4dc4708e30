// A fighting node's network battle tick. Both sides play the same frames; the frame on which the
// battle stops taking the peer's input (its result shows) is the last one they play together.
#include "net/network_battle_tick.h"

#include "net/network_base.h"

namespace {

constexpr int32_t kBattleGoesOn = 0;
constexpr int32_t kBattleOver = 1;

// The words of the last frame played join the relay log, and the match ends there. The result's
// frames that the battle runs on its own afterwards are each side's own: they are recorded, but
// never relayed, so that a watcher's log (and the replay it saves) ends where the match does.
void MarkEnd(CNetworkBase& session) {
    if (session.replayEnd.load() != 0)
        return;
    session.FlushReplayInput();
    session.MarkReplayEnd();
}

}  // namespace

NetBattleStep RunNetBattleTick(CNetworkBase& session, INetBattleFrames& battle) {
    // 1.
    if (session.IsDisconnected())
        return NetBattleStep::kLinkLost;
    // 2. With a menu open or the result shown no input is exchanged, and the battle runs once a
    // tick on its own.
    if (battle.AtStandstill()) {
        MarkEnd(session);
        // The peer may not yet have every frame this side played (the host), or the host may not
        // know that it has (the client): they go again until it does, so that the peer reaches
        // the same last frame instead of waiting until this side leaves.
        session.ResendInput();
        const int32_t result = battle.RunFrame();
        if (result == kBattleOver)
            return NetBattleStep::kToSelect;
        // A battle that asks to leave to the title (2) is let go there, here and below: staying
        // in the battle would ask again every tick and never leave.
        return result == kBattleGoesOn ? NetBattleStep::kStay : NetBattleStep::kLeave;
    }
    // 3.
    battle.ReadLocalInput();
    session.SendInput();
    // 4. The peer is back in its select scene.
    if (session.GetScene() == CNetworkBase::kSelectScene) {
        MarkEnd(session);
        return NetBattleStep::kToSelect;
    }
    // 5. The frames released this tick. The side that was released more of them than the other
    // in the tick of the result (the client plays up to two a tick as it catches up) stops at the
    // result all the same: a frame played beyond it would be recorded on one side only and end
    // the two sides' matches on different frames.
    while (session.PopInput()) {
        const int32_t result = battle.RunFrame();
        if (result == kBattleOver) {
            MarkEnd(session);
            return NetBattleStep::kToSelect;
        }
        if (result != kBattleGoesOn)
            return NetBattleStep::kLeave;
        if (battle.AtStandstill()) {
            MarkEnd(session);
            return NetBattleStep::kStay;
        }
    }
    // 6.
    session.FlushReplayInput();
    return NetBattleStep::kStay;
}
