#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/input_devices.h"

// The keyboard and the joysticks, read once per frame on the game thread. Joysticks are
// enumerated once at start-up; one plugged in later is not seen until the next start.
class CDirectInput {
public:
    CDirectInput();
    ~CDirectInput();
    CDirectInput(const CDirectInput&) = delete;
    CDirectInput& operator=(const CDirectInput&) = delete;

    // Starts following the window's input events; true at once when already done.
    bool Init();
    // The keyboard needs no device of its own; true once Init has run.
    bool CreateKeyboard();
    // Opens every attached joystick; on failure shows an error box and returns false.
    bool EnumJoysticks();

    // Per frame, before anything reads input: the joystick states, then the keyboard state.
    void PollJoysticks();
    void ReadKeyboard();

    bool IsKeyDown(int code) const;
    // 0 when n is outside 0..joystickCount - 1.
    int32_t GetJoystickButtonCount(int n) const;
    // Null when n is outside 0..joystickCount - 1.
    const platform::JoystickState* GetJoystickState(int n) const;

    // Closes the devices; called at shut-down.
    void Release();
    void ShowError(const std::string& text) const;

    platform::KeyboardState keyState{};  // indexed by key code, bit 7 = down
    int32_t joystickCount = 0;

private:
    bool initialised_ = false;
    bool joysticksOpen_ = false;
    std::vector<platform::JoystickState> joystickStates_;
    std::vector<int32_t> buttonCounts_;
};

extern CDirectInput CDirectInputInstance;
