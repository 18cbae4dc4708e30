/*
 * Reads the keyboard and the joysticks each frame and hands their state to the menus and to two
 * player slots. InitSystemInput builds the managers first; UpdateSystemInput then advances them
 * once a frame, the cluster after its members. The cluster and the slots hold plain pointers and
 * own nothing, while the pads belong to `padInputs`. Each slot pairs its pointer with a device
 * byte, and it counts as empty when the pointer is null, whatever the byte says.
 */
#include "game/system_input.h"

#include <memory>
#include <vector>

#include "engine/input/keyboard_watcher.h"

namespace {

CInputManagerEx keyboardInput;
std::vector<std::unique_ptr<CInputManagerEx>> padInputs;
CInputManagerCluster inputCluster;
uint8_t playerDevices[2] = {kDeviceUnassigned, kDeviceUnassigned};
CInputManager* playerInputs[2] = {nullptr, nullptr};

// Esc, F1 to F10, F11, F12.
constexpr uint8_t kWatchedKeys[] = {1, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88};

bool ValidSlot(int32_t slot) { return slot == 0 || slot == 1; }

}  // namespace

InputConfig DefaultKeyboardConfig() {
    InputConfig config;
    config.device = kDeviceKeyboard;
    config.up = 200;
    config.down = 208;
    config.left = 203;
    config.right = 205;
    const int32_t buttons[8] = {44, 45, 46, 30, 31, 32, 1, 0};  // Z X C A S D Esc
    for (int i = 0; i < 8; ++i)
        config.buttons[i] = buttons[i];
    return config;
}

InputConfig DefaultJoystickConfig(int32_t index) {
    InputConfig config;
    config.device = index;
    for (int i = 0; i < 7; ++i)
        config.buttons[i] = i;
    config.buttons[7] = 0;
    return config;
}

void InitSystemInput(int32_t joystickCount) {
    CKeyboardWatcherInstance.Reset();
    for (uint8_t key : kWatchedKeys)
        CKeyboardWatcherInstance.Watch(key);

    // Built afresh, nothing is held: counters of the managers it replaces (a key still down when
    // the last set was dropped) would read as a held control in the first frames.
    inputCluster.members.clear();
    inputCluster.ResetCounters();
    keyboardInput.ResetCounters();
    keyboardInput.SetConfig(DefaultKeyboardConfig());
    inputCluster.members.push_back(&keyboardInput);

    // The cluster let go of the old pads above and the slots do so below, so no pointer to a
    // destroyed pad outlives this function.
    padInputs.clear();
    for (int32_t i = 0; i < joystickCount; ++i) {
        auto pad = std::make_unique<CInputManagerEx>();
        pad->SetConfig(DefaultJoystickConfig(i));
        // The cluster gets a raw pointer, which stays good when `padInputs` grows because only the
        // unique_ptr moves, not the pad.
        inputCluster.members.push_back(pad.get());
        padInputs.push_back(std::move(pad));
    }
    ClearPlayerInput(0);
    ClearPlayerInput(1);
}

void UpdateSystemInput() {
    CKeyboardWatcherInstance.Update();
    keyboardInput.Update();
    for (auto& pad : padInputs)
        pad->Update();
    inputCluster.Update();
}

bool IsKeyPressed(uint8_t key, bool needShift, bool needCtrl, bool needAlt) {
    return CKeyboardWatcherInstance.IsTriggered(key, needShift, needCtrl, needAlt);
}

void SetKeyState(uint8_t key, uint8_t counter) { CKeyboardWatcherInstance.SetCounter(key, counter); }

CInputManagerCluster* GetInputCluster() { return &inputCluster; }

SystemInput GetSystemInput() {
    SystemInput block{};
    block.horizontal = inputCluster.horizontal;
    block.vertical = inputCluster.vertical;
    for (int i = 0; i < 8; ++i)
        block.buttons[i] = inputCluster.buttons[i];
    return block;
}

CInputManagerEx* GetKeyboardInput() { return &keyboardInput; }

CInputManagerEx* GetPadInput(int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(padInputs.size()) ? padInputs[index].get() : nullptr;
}

CInputManager* InputForDevice(uint8_t device) {
    // Both 254 and 255 land here, so an unassigned byte gives the keyboard too.
    if (device >= 128)
        return &keyboardInput;
    // A joystick index with no pad behind it (one unplugged since it last pressed a button) plays
    // on the keyboard, so that the slot is never left bound to nothing.
    CInputManagerEx* pad = GetPadInput(device);
    return pad ? static_cast<CInputManager*>(pad) : &keyboardInput;
}

// A bound slot is left alone, so it must be cleared before it can take another device. Say slot 0
// holds the keyboard (255) and the keyboard was used last: with `keepOther` slot 1 returns to 254
// and stays empty, otherwise slot 0 is cleared and slot 1 takes 255.
void AssignPlayerInput(int32_t slot, bool keepOther) {
    if (!ValidSlot(slot) || playerInputs[slot] != nullptr)
        return;
    playerDevices[slot] = inputCluster.GetSourceDevice();
    int32_t other = 1 - slot;
    if (playerDevices[slot] == playerDevices[other]) {
        if (keepOther) {
            playerDevices[slot] = kDeviceUnassigned;
            return;
        }
        ClearPlayerInput(other);
    }
    playerInputs[slot] = InputForDevice(playerDevices[slot]);
}

void ClearPlayerInput(int32_t slot) {
    if (!ValidSlot(slot))
        return;
    playerInputs[slot] = nullptr;
    playerDevices[slot] = kDeviceUnassigned;
}

// The slot does not own the manager, so the caller must keep it alive until the slot is cleared or
// bound again. A null input empties the slot but keeps its device byte.
void BindPlayerInput(int32_t slot, CInputManager* input) {
    if (ValidSlot(slot))
        playerInputs[slot] = input;
}

CInputManager* GetPlayerInput(int32_t slot) { return ValidSlot(slot) ? playerInputs[slot] : nullptr; }
uint8_t GetPlayerDevice(int32_t slot) { return ValidSlot(slot) ? playerDevices[slot] : kDeviceUnassigned; }

// Replaces whatever was bound and ignores the other slot, so both slots can end up on one device.
void SetPlayerDevice(int32_t slot, uint8_t device) {
    if (!ValidSlot(slot))
        return;
    playerDevices[slot] = device;
    playerInputs[slot] = InputForDevice(device);
}

uint8_t GetLastInputDevice() { return inputCluster.GetSourceDevice(); }
