#include "net/network_scene_wait.h"

#include <atomic>
#include <cstdio>


NetSceneWait::Outcome NetSceneWait::Step(bool disconnected, bool escapePressed, const std::function<bool()>& ready) {
    if (!active_)
        return kReady;
    if (ready()) {
        active_ = false;
        return kReady;
    }
    const char* why = disconnected ? "the connection was lost"
                      : escapePressed          ? "Escape was pressed"
                      : ++ticks_ >= kTimeoutTicks ? "the other side did not come"
                                                  : nullptr;
    if (why == nullptr)
        return kWaiting;
    std::fprintf(stderr, "[net] stopped waiting for the other side: %s\n", why);
    if (!escapePressed)
        NoteSessionLost();
    active_ = false;
    return kGiveUp;
}

namespace {
std::atomic<bool> sessionLost{false};
}  // namespace

void NoteSessionLost() {
    sessionLost = true;
}

bool TakeSessionLostNote() {
    return sessionLost.exchange(false);
}
