#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The keyboard and joysticks as the window's events report them. The main thread's event pump
// feeds the states; the game thread copies them once per frame. While the window does not have
// the focus every key reads released and every joystick neutral.

using KeyboardState = std::array<uint8_t, 256>;  // indexed by key code (dik_codes.h); bit 7 = down

// One joystick's state in the layout the input managers read: axes in -1000..1000, button bytes
// non-zero while pressed. Only x, y and the 32 buttons are filled; POV hats read centred (-1).
struct JoystickState {
    int32_t x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0;
    int32_t sliders[2] = {0, 0};
    uint32_t pov[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    uint8_t buttons[32] = {};
};
static_assert(sizeof(JoystickState) == 80);

// Starts following the window's keyboard, focus and joystick events (all keys released, window
// focused). StopInputDevices stops it; both are called on the main thread.
void StartInputDevices();
void StopInputDevices();

// This moment's keyboard state. A key that went down since the last read reads down even when it
// has been released again, so that a tap shorter than the reader's frame counts once; a key
// pressed again before a read has seen the release of its last press reads up once first, so that
// the second press counts too. Read once per frame, by one reader.
void ReadKeyboard(KeyboardState& out);

// Opens every attached joystick once, in the system's order; a joystick that cannot be opened
// ends the list. Joysticks plugged in later are not seen. False when the joystick service
// cannot start. Call after StartInputDevices.
bool OpenJoysticks();
void CloseJoysticks();
int JoystickCount();
// 0 outside 0..JoystickCount() - 1; at most 32.
int JoystickButtonCount(int n);
// False, with a neutral state, when n is not an open joystick or the window lacks the focus. A
// button pressed since the last read of that joystick reads pressed even when already released
// (read once per frame, by one reader).
bool ReadJoystick(int n, JoystickState& out);

// SDL's -32768..32767 axis value in the -1000..1000 range.
int32_t ScaleJoystickAxis(int value);

}  // namespace platform
