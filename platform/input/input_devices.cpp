#include "platform/input/input_devices.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/input/dik_codes.h"
#include "platform/window/event_listeners.h"

namespace platform {

namespace {

constexpr int kMaxButtons = 32;

struct Joystick {
    SDL_Joystick* handle = nullptr;
    SDL_JoystickID id = -1;
    int buttonCount = 0;
    bool attached = true;
    JoystickState state;
    // Buttons that went down since the last read, as for the keys.
    uint8_t pressedSinceRead[kMaxButtons] = {};
};

// Written by the event listener on the main thread, read by the game thread.
struct Devices {
    std::mutex mutex;
    int listenerId = 0;
    bool focused = true;
    KeyboardState keys{};
    // Keys that went down since the last read: a tap shorter than a frame still reads down once.
    KeyboardState pressedSinceRead{};
    std::vector<Joystick> joysticks;
    bool joystickServiceUp = false;

    Joystick* FindJoystick(SDL_JoystickID id) {
        for (Joystick& joystick : joysticks)
            if (joystick.id == id)
                return &joystick;
        return nullptr;
    }

    void OnEvent(const SDL_Event& event);
};

Devices& GetDevices() {
    static Devices devices;
    return devices;
}

void SetKey(KeyboardState& keys, KeyboardState& pressedSinceRead, SDL_Scancode scancode, bool down) {
    const uint8_t code = DikFromScancode(scancode);
    if (code == 0)
        return;
    if (down && keys[code] == 0)
        pressedSinceRead[code] = 0x80;
    keys[code] = down ? 0x80 : 0;
}

void Devices::OnEvent(const SDL_Event& event) {
    std::lock_guard lock(mutex);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (focused)
                SetKey(keys, pressedSinceRead, event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Keys released while the window is in the background never report their release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                focused = false;
                keys.fill(0);
                pressedSinceRead.fill(0);
                for (Joystick& joystick : joysticks)
                    std::fill(std::begin(joystick.pressedSinceRead), std::end(joystick.pressedSinceRead), 0);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focused = true;
            }
            break;
        case SDL_JOYAXISMOTION:
            if (Joystick* joystick = FindJoystick(event.jaxis.which)) {
                if (event.jaxis.axis == 0)
                    joystick->state.x = ScaleJoystickAxis(event.jaxis.value);
                else if (event.jaxis.axis == 1)
                    joystick->state.y = ScaleJoystickAxis(event.jaxis.value);
            }
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (Joystick* joystick = FindJoystick(event.jbutton.which);
                joystick && event.jbutton.button < kMaxButtons) {
                uint8_t& button = joystick->state.buttons[event.jbutton.button];
                if (event.type == SDL_JOYBUTTONDOWN && button == 0 && focused)
                    joystick->pressedSinceRead[event.jbutton.button] = 0x80;
                button = event.type == SDL_JOYBUTTONDOWN ? 0x80 : 0;
            }
            break;
        case SDL_JOYDEVICEREMOVED:
            if (Joystick* joystick = FindJoystick(event.jdevice.which))
                joystick->attached = false;
            break;
        default:
            break;
    }
}

}  // namespace

void StartInputDevices() {
    Devices& devices = GetDevices();
    std::lock_guard lock(devices.mutex);
    if (devices.listenerId != 0)
        return;
    devices.focused = true;
    devices.keys.fill(0);
    devices.pressedSinceRead.fill(0);
    devices.listenerId = AddEventListener([&devices](const SDL_Event& event) { devices.OnEvent(event); });
}

void StopInputDevices() {
    Devices& devices = GetDevices();
    int id = 0;
    {
        std::lock_guard lock(devices.mutex);
        id = devices.listenerId;
        devices.listenerId = 0;
        devices.keys.fill(0);
        devices.pressedSinceRead.fill(0);
    }
    if (id != 0)
        RemoveEventListener(id);
}

void ReadKeyboard(KeyboardState& out) {
    Devices& devices = GetDevices();
    std::lock_guard lock(devices.mutex);
    if (devices.focused) {
        for (size_t code = 0; code < out.size(); ++code)
            out[code] = devices.keys[code] | devices.pressedSinceRead[code];
    } else {
        out.fill(0);
    }
    devices.pressedSinceRead.fill(0);
}

bool OpenJoysticks() {
    Devices& devices = GetDevices();
    std::lock_guard lock(devices.mutex);
    if (devices.joystickServiceUp)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return false;
    devices.joystickServiceUp = true;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        SDL_Joystick* handle = SDL_JoystickOpen(i);
        if (handle == nullptr)
            break;
        Joystick joystick;
        joystick.handle = handle;
        joystick.id = SDL_JoystickInstanceID(handle);
        joystick.buttonCount = std::clamp(SDL_JoystickNumButtons(handle), 0, kMaxButtons);
        if (SDL_JoystickNumAxes(handle) >= 2) {
            joystick.state.x = ScaleJoystickAxis(SDL_JoystickGetAxis(handle, 0));
            joystick.state.y = ScaleJoystickAxis(SDL_JoystickGetAxis(handle, 1));
        }
        for (int b = 0; b < joystick.buttonCount; ++b)
            joystick.state.buttons[b] = SDL_JoystickGetButton(handle, b) ? 0x80 : 0;
        devices.joysticks.push_back(joystick);
    }
    return true;
}

void CloseJoysticks() {
    Devices& devices = GetDevices();
    std::lock_guard lock(devices.mutex);
    if (!devices.joystickServiceUp)
        return;
    for (Joystick& joystick : devices.joysticks)
        SDL_JoystickClose(joystick.handle);
    devices.joysticks.clear();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    devices.joystickServiceUp = false;
}

int JoystickCount() {
    Devices& devices = GetDevices();
    std::lock_guard lock(devices.mutex);
    return static_cast<int>(devices.joysticks.size());
}

int JoystickButtonCount(int n) {
    Devices& devices = GetDevices();
    std::lock_guard lock(devices.mutex);
    if (n < 0 || n >= static_cast<int>(devices.joysticks.size()))
        return 0;
    return devices.joysticks[n].buttonCount;
}

bool ReadJoystick(int n, JoystickState& out) {
    Devices& devices = GetDevices();
    std::lock_guard lock(devices.mutex);
    out = JoystickState{};
    if (!devices.focused || n < 0 || n >= static_cast<int>(devices.joysticks.size()))
        return false;
    Joystick& joystick = devices.joysticks[n];
    if (!joystick.attached)
        return false;
    out = joystick.state;
    for (int b = 0; b < kMaxButtons; ++b) {
        out.buttons[b] |= joystick.pressedSinceRead[b];
        joystick.pressedSinceRead[b] = 0;
    }
    return true;
}

int32_t ScaleJoystickAxis(int value) {
    return std::clamp(value * 1000 / 32767, -1000, 1000);
}

}  // namespace platform
