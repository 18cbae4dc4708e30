#pragma once

// Synthetic window events for input tests: they travel the same path as the event pump's.

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window/event_listeners.h"

namespace test_input {

inline void Key(SDL_Scancode scancode, bool down, SDL_Keycode keycode = SDLK_UNKNOWN, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    platform::DispatchEvent(event);
}

inline void Press(SDL_Scancode scancode) {
    Key(scancode, true);
}
inline void Release(SDL_Scancode scancode) {
    Key(scancode, false);
}

inline void Focus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    platform::DispatchEvent(event);
}

inline void JoyAxis(SDL_JoystickID id, int axis, int value) {
    SDL_Event event{};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.which = id;
    event.jaxis.axis = static_cast<Uint8>(axis);
    event.jaxis.value = static_cast<Sint16>(value);
    platform::DispatchEvent(event);
}

inline void JoyButton(SDL_JoystickID id, int button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.which = id;
    event.jbutton.button = static_cast<Uint8>(button);
    event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    platform::DispatchEvent(event);
}

inline void JoyRemoved(SDL_JoystickID id) {
    SDL_Event event{};
    event.type = SDL_JOYDEVICEREMOVED;
    event.jdevice.which = id;
    platform::DispatchEvent(event);
}

// The input method's composition; start and length in characters.
inline void Composition(const std::string& text, int start = 0, int length = 0) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, text.c_str(), sizeof event.edit.text - 1);
    event.edit.start = start;
    event.edit.length = length;
    platform::DispatchEvent(event);
}

inline void TypeText(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text.c_str(), sizeof event.text.text - 1);
    platform::DispatchEvent(event);
}

// Joysticks that SDL reports as attached, for as long as the object lives.
class VirtualJoysticks {
public:
    // One joystick per entry, with that many buttons and two axes.
    explicit VirtualJoysticks(const std::vector<int>& buttonCounts) {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        for (int buttons : buttonCounts)
            indices_.push_back(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, buttons, 0));
    }
    ~VirtualJoysticks() {
        for (auto it = indices_.rbegin(); it != indices_.rend(); ++it)
            SDL_JoystickDetachVirtual(*it);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    VirtualJoysticks(const VirtualJoysticks&) = delete;
    VirtualJoysticks& operator=(const VirtualJoysticks&) = delete;

    // The instance id that events of the n-th joystick carry.
    SDL_JoystickID Id(int n) const { return SDL_JoystickGetDeviceInstanceID(n); }

private:
    std::vector<int> indices_;
};

}  // namespace test_input
