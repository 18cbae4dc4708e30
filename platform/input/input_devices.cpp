#include "platform/input/input_devices.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/input/dik_codes.h"
#include "platform/window/event_listeners.h"

namespace platform {

namespace {

constexpr int kMaxButtons = 32;

// A set of keys or buttons as the events leave them, between two reads by the game thread. A press
// that came and went between two reads reads down once, so that a tap shorter than a frame counts.
// A press that follows a release no read has seen (two taps within one frame, or a tap again
// before the frame after the first one's) first reads up for one read and then down, so that
// each press shows as one: read down twice running it would read as a key held.
template <size_t N>
class LatchedButtons {
public:
    void Set(size_t i, bool isDown) {
        if (isDown && down_[i] == 0)
            pressed_[i] = 1;
        if (!isDown && down_[i] != 0)
            upUnseen_[i] = 1;
        down_[i] = isDown ? 1 : 0;
    }
    // This read's state of button i, 0x80 when down.
    uint8_t Read(size_t i) {
        if (reported_[i] != 0 && upUnseen_[i] != 0 && pressed_[i] != 0) {
            // The release between the last read's press and this one: the press reads next time.
            reported_[i] = 0;
            upUnseen_[i] = 0;
            return 0;
        }
        const bool down = down_[i] != 0 || pressed_[i] != 0;
        reported_[i] = down ? 1 : 0;
        // A tap read down after it was let go: its release is still to be read.
        upUnseen_[i] = down && down_[i] == 0 ? 1 : 0;
        pressed_[i] = 0;
        return down ? 0x80 : 0;
    }
    // Presses and releases no read has seen are forgotten (the window lost the focus); the next
    // read reports from up.
    void ForgetPresses() {
        pressed_.fill(0);
        upUnseen_.fill(0);
        reported_.fill(0);
    }
    void ReleaseAll() {
        down_.fill(0);
        ForgetPresses();
    }

private:
    std::array<uint8_t, N> down_{};      // as the last event left it
    std::array<uint8_t, N> pressed_{};   // went down since the last read
    std::array<uint8_t, N> upUnseen_{};  // let go since the last read reported it down
    std::array<uint8_t, N> reported_{};  // what the last read said
};

using KeyboardLatch = LatchedButtons<std::tuple_size_v<KeyboardState>>;

struct Joystick {
    SDL_Joystick* handle = nullptr;
    SDL_JoystickID id = -1;
    int buttonCount = 0;
    bool attached = true;
    JoystickState state;  // the axes; the buttons are in `buttons`
    LatchedButtons<kMaxButtons> buttons;
};

// Written by the event listener on the main thread, read by the game thread.
struct Devices {
    std::mutex mutex;
    int listenerId = 0;
    bool focused = true;
    KeyboardLatch keys;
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

void SetKey(KeyboardLatch& keys, SDL_Scancode scancode, bool down) {
    const uint8_t code = DikFromScancode(scancode);
    if (code != 0)
        keys.Set(code, down);
}

void Devices::OnEvent(const SDL_Event& event) {
    std::lock_guard lock(mutex);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (focused)
                SetKey(keys, event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Keys released while the window is in the background never report their release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                focused = false;
                keys.ReleaseAll();
                for (Joystick& joystick : joysticks)
                    joystick.buttons.ForgetPresses();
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
                const bool down = event.type == SDL_JOYBUTTONDOWN;
                joystick->buttons.Set(event.jbutton.button, down);
                // A press while in the background is no press; the button still reads down
                // while it is held.
                if (!focused)
                    joystick->buttons.ForgetPresses();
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
    devices.keys.ReleaseAll();
    devices.listenerId = AddEventListener([&devices](const SDL_Event& event) { devices.OnEvent(event); });
}

void StopInputDevices() {
    Devices& devices = GetDevices();
    int id = 0;
    {
        std::lock_guard lock(devices.mutex);
        id = devices.listenerId;
        devices.listenerId = 0;
        devices.keys.ReleaseAll();
    }
    if (id != 0)
        RemoveEventListener(id);
}

void ReadKeyboard(KeyboardState& out) {
    Devices& devices = GetDevices();
    std::lock_guard lock(devices.mutex);
    if (devices.focused) {
        for (size_t code = 0; code < out.size(); ++code)
            out[code] = devices.keys.Read(code);
    } else {
        out.fill(0);
    }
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
            joystick.buttons.Set(static_cast<size_t>(b), SDL_JoystickGetButton(handle, b) != 0);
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
    for (size_t b = 0; b < kMaxButtons; ++b)
        out.buttons[b] = joystick.buttons.Read(b);
    return true;
}

int32_t ScaleJoystickAxis(int value) {
    return std::clamp(value * 1000 / 32767, -1000, 1000);
}

}  // namespace platform
