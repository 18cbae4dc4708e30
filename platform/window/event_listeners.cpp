/*
 * Keeps a process-wide list of event listeners behind one mutex and passes events to them in the
 * order they were added.
 */
#include "platform/window/event_listeners.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {
std::mutex listenerMutex;
std::vector<std::pair<int, EventListener>> listeners;
int nextId = 1;
}  // namespace

int AddEventListener(EventListener listener) {
    std::lock_guard lock(listenerMutex);
    listeners.emplace_back(nextId, std::move(listener));
    return nextId++;
}

void RemoveEventListener(int id) {
    std::lock_guard lock(listenerMutex);
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const auto& entry) { return entry.first == id; }),
                    listeners.end());
}

void DispatchEvent(const SDL_Event& event) {
    // Listeners run from a copy, outside the lock, so they may add or remove listeners themselves.
    // One removed meanwhile can still get this event.
    std::vector<std::pair<int, EventListener>> current;
    {
        std::lock_guard lock(listenerMutex);
        current = listeners;
    }
    for (auto& [id, listener] : current)
        listener(event);
}

}  // namespace platform
