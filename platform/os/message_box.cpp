#include "platform/os/message_box.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {
std::mutex sinkMutex;
MessageBoxSink sink;
}  // namespace

void ShowMessageBox(const std::string& text, const std::string& caption) {
    MessageBoxSink current;
    {
        std::lock_guard lock(sinkMutex);
        current = sink;
    }
    if (current) {
        current(text, caption);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
}

MessageBoxSink SetMessageBoxSink(MessageBoxSink newSink) {
    std::lock_guard lock(sinkMutex);
    MessageBoxSink previous = std::move(sink);
    sink = std::move(newSink);
    return previous;
}

}  // namespace platform
