/*
 * Sends a message to the installed sink, or to standard error when there is none. A sink whose
 * dialog fails can hand the message to ReportUnshownMessage, which also queues its text while
 * keeping is on. One mutex guards the sink, the switch and the queue.
 */
#include "platform/os/message_box.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace platform {

namespace {
std::mutex sinkMutex;
MessageBoxSink sink;
// Guarded by sinkMutex.
bool keepUnshown = false;
std::deque<std::string> unshown;
}  // namespace

void ShowMessageBox(const std::string& text, const std::string& caption) {
    // The sink is copied under the lock and called outside it: it may call ReportUnshownMessage,
    // which takes the same non-recursive mutex and would deadlock.
    MessageBoxSink current;
    {
        std::lock_guard lock(sinkMutex);
        current = sink;
    }
    if (current) {
        current(text, caption);
        return;
    }
    ReportUnshownMessage(text, caption);
}

MessageBoxSink SetMessageBoxSink(MessageBoxSink newSink) {
    std::lock_guard lock(sinkMutex);
    MessageBoxSink previous = std::move(sink);
    sink = std::move(newSink);
    return previous;
}

void ReportUnshownMessage(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    std::lock_guard lock(sinkMutex);
    if (!keepUnshown)
        return;
    // Makes room before adding, so the queue never exceeds its limit.
    if (unshown.size() >= kMaxUnshownMessages)
        unshown.pop_front();
    unshown.push_back(text);
}

void KeepUnshownMessages(bool keep) {
    std::lock_guard lock(sinkMutex);
    keepUnshown = keep;
    if (!keep)
        unshown.clear();
}

std::vector<std::string> TakeUnshownMessages() {
    std::lock_guard lock(sinkMutex);
    // Copied and cleared under one lock, so a message arriving from another thread meanwhile is
    // not lost.
    std::vector<std::string> taken(unshown.begin(), unshown.end());
    unshown.clear();
    return taken;
}

bool HasUnshownMessages() {
    std::lock_guard lock(sinkMutex);
    return !unshown.empty();
}

}  // namespace platform
