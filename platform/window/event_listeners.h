#pragma once

#include <functional>

union SDL_Event;

namespace platform {

// The main thread pumps the window's events; services that need raw events (keyboard state,
// joysticks, text entry) register a listener here. Listeners run on the pumping thread, in
// registration order.
using EventListener = std::function<void(const SDL_Event& event)>;

// Returns an id for RemoveEventListener.
int AddEventListener(EventListener listener);
void RemoveEventListener(int id);
// Called by the event pump for every event it takes (and by tests to inject events).
void DispatchEvent(const SDL_Event& event);

}  // namespace platform
