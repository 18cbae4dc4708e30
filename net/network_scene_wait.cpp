/*
 * Steps a scene's wait once per tick and holds one pending note on how a session ended; giving up
 * on a lost link leaves that note, which the next taker clears.
 */
#include "net/network_scene_wait.h"

#include <atomic>
#include <cstdio>


NetSceneWait::Outcome NetSceneWait::Step(bool disconnected, bool escapePressed, const std::function<bool()>& ready) {
    if (!active_)
        return kReady;
    // Tried before the link is looked at: a condition that holds on the tick the link drops still
    // ends as kReady.
    if (ready()) {
        active_ = false;
        return kReady;
    }
    const char* why = disconnected ? "the connection was lost" : escapePressed ? "Escape was pressed" : nullptr;
    if (why == nullptr) {
        ++ticks_;
        return kWaiting;
    }
    std::fprintf(stderr, "[net] stopped waiting for the other side: %s\n", why);
    if (!escapePressed)
        NoteSessionLost();
    active_ = false;
    return kGiveUp;
}

namespace {
std::atomic<const char*> sessionNote{nullptr};
}  // namespace

void NoteSessionLost() {
    NoteSessionEnded(kSessionLostText);
}

void NoteSessionEnded(const char* text) {
    sessionNote = text;
}

bool TakeSessionLostNote() {
    return TakeSessionNote() != nullptr;
}

const char* TakeSessionNote() {
    return sessionNote.exchange(nullptr);
}
