#pragma once

#include <cstdint>

#include "engine/input/input_manager.h"

// The game system's input: the system keyboard (Esc and the function keys), one input manager
// for the keyboard and one per joystick, their cluster that menus and scenes read, and the two
// player slots.

constexpr uint8_t kDeviceUnassigned = 254;
constexpr uint8_t kDeviceKeyboard = 255;

// The cluster's hold counters as one block: horizontal, vertical, buttons 1 to 8.
struct SystemInput {
    int32_t horizontal;
    int32_t vertical;
    int32_t buttons[8];
};

// Builds the managers for `joystickCount` joysticks with the default key configurations and
// clears both player slots (start-up).
void InitSystemInput(int32_t joystickCount);
// Once per frame: the system keyboard, the keyboard manager, each joystick manager, the cluster.
void UpdateSystemInput();

InputConfig DefaultKeyboardConfig();
InputConfig DefaultJoystickConfig(int32_t index);

// True only in the frame in which the watched key went down while the asked modifiers are held.
bool IsKeyPressed(uint8_t key, bool needShift, bool needCtrl, bool needAlt);
void SetKeyState(uint8_t key, uint8_t counter);

CInputManagerCluster* GetInputCluster();
SystemInput GetSystemInput();
CInputManagerEx* GetKeyboardInput();
CInputManagerEx* GetPadInput(int32_t index);

// Binds the device last used on the cluster to an empty player slot.
void AssignPlayerInput(int32_t slot, bool keepOther);
void ClearPlayerInput(int32_t slot);
// Hands a player slot an input manager that no device of this machine drives (a network
// session's); the slot's device stays as it was.
void BindPlayerInput(int32_t slot, CInputManager* input);
CInputManager* GetPlayerInput(int32_t slot);
uint8_t GetPlayerDevice(int32_t slot);
void SetPlayerDevice(int32_t slot, uint8_t device);
uint8_t GetLastInputDevice();
// The manager that reads a device byte: the keyboard's for 128 or more, else that joystick's
// (the keyboard's when no such joystick exists).
CInputManager* InputForDevice(uint8_t device);
