#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A network scene's wait for its peer, stepped once per tick instead of blocking the game thread:
// the condition is tried each tick, and the wait is given up when the link is lost or the player
// presses Escape. A peer still on its result screen, however long its player takes over the
// replay question, is waited for: the link's own keep-alive tells a peer that is gone.
class NetSceneWait {
public:
    enum Outcome : uint8_t { kWaiting, kReady, kGiveUp };

    void Begin() {
        active_ = true;
        ticks_ = 0;
    }
    bool Active() const { return active_; }
    // Ticks waited so far.
    uint32_t Ticks() const { return ticks_; }
    // One tick: kReady once the condition holds (the wait is then over), kGiveUp when it cannot.
    Outcome Step(bool disconnected, bool escapePressed, const std::function<bool()>& ready);

private:
    bool active_ = false;
    uint32_t ticks_ = 0;
};

// What the player is told when a network session ended on its own (a lost link, a peer that did
// not come): noted by the network scenes, taken by the menu that started the session once the
// title shows it again.
inline constexpr char kSessionLostText[] = "连接中断";
// The host's player turned away an opponent that had not yet met it on the select screen.
inline constexpr char kOpponentRefusedText[] = "已拒绝对手";
void NoteSessionLost();
// Notes another line for the menu (a text that lives as long as the program).
void NoteSessionEnded(const char* text);
// True once after a session was lost.
bool TakeSessionLostNote();
// The line noted last, once (null when none).
const char* TakeSessionNote();
