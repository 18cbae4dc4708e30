#include "engine/input/direct_input.h"

#include "platform/os/message_box.h"

CDirectInput CDirectInputInstance;

CDirectInput::CDirectInput() = default;

// Release is left to shut-down: at static destruction the window layer may already be gone.
CDirectInput::~CDirectInput() = default;

bool CDirectInput::Init() {
    if (initialised_)
        return true;
    platform::StartInputDevices();
    initialised_ = true;
    return true;
}

bool CDirectInput::CreateKeyboard() {
    return initialised_;
}

bool CDirectInput::EnumJoysticks() {
    if (!platform::OpenJoysticks()) {
        ShowError("列举设备失败");
        return false;
    }
    joysticksOpen_ = true;
    joystickCount = platform::JoystickCount();
    joystickStates_.assign(joystickCount, platform::JoystickState{});
    buttonCounts_.resize(joystickCount);
    for (int n = 0; n < joystickCount; ++n)
        buttonCounts_[n] = platform::JoystickButtonCount(n);
    return true;
}

void CDirectInput::PollJoysticks() {
    // A joystick that cannot be read (unplugged, window in the background) reads neutral
    // rather than keeping its last state, so no direction or button sticks.
    for (int n = 0; n < joystickCount; ++n)
        platform::ReadJoystick(n, joystickStates_[n]);
}

void CDirectInput::ReadKeyboard() {
    platform::ReadKeyboard(keyState);
}

bool CDirectInput::IsKeyDown(int code) const {
    if (code < 0 || code >= static_cast<int>(keyState.size()))
        return false;
    return (keyState[code] & 0x80) != 0;
}

int32_t CDirectInput::GetJoystickButtonCount(int n) const {
    if (n < 0 || n >= joystickCount)
        return 0;
    return buttonCounts_[n];
}

const platform::JoystickState* CDirectInput::GetJoystickState(int n) const {
    if (n < 0 || n >= joystickCount)
        return nullptr;
    return &joystickStates_[n];
}

void CDirectInput::Release() {
    if (joysticksOpen_)
        platform::CloseJoysticks();
    if (initialised_)
        platform::StopInputDevices();
    joysticksOpen_ = false;
    initialised_ = false;
    joystickCount = 0;
    joystickStates_.clear();
    buttonCounts_.clear();
    keyState.fill(0);
}

void CDirectInput::ShowError(const std::string& text) const {
    platform::ShowMessageBox(text, "DInput-Error");
}
