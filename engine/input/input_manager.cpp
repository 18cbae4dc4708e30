/*
 * Steps signed direction counters and button counters from the state CDirectInputInstance last
 * read, so the devices must be polled before Update. The device byte picks the source; a supplied
 * word can replace it and feeds the same counters. Each Update adds one to whatever is held, so it
 * must run once per frame. The cluster copies its members' counters instead of counting, so it
 * must be updated after them.
 */
#include "engine/input/input_manager.h"

#include <cstdlib>

#include "engine/input/direct_input.h"

namespace {

// The stick must pass this value: 500 still reads as centred, 501 as held.
constexpr int32_t kStickThreshold = 500;

bool JoystickButtonDown(const platform::JoystickState& state, int32_t button) {
    return button < static_cast<int32_t>(sizeof state.buttons) && state.buttons[button] != 0;
}

}  // namespace

void CInputManager::SetConfig(const InputConfig& newConfig) {
    config = newConfig;
    // As a signed byte 0xFF is -1 and 0xFE is -2, so neither is ever taken for a missing joystick.
    // Joysticks must be enumerated first: while the count is 0, device 0 is rejected too.
    const auto device = static_cast<int8_t>(config.DeviceByte());
    if (device >= CDirectInputInstance.joystickCount) {
        config = InputConfig{};
        config.device = InputConfig::kNone;
    }
}

// Negative wins when both are held: a counter of 7 becomes -1, not 8.
int32_t CInputManager::CountAxis(int32_t counter, bool negative, bool positive) {
    if (negative)
        return CountNegative(counter);
    if (positive)
        return CountPositive(counter);
    return 0;
}

void CInputManager::Update() {
    const uint8_t device = config.DeviceByte();
    // Tested before the top bit, which 0xFF also has set.
    if (device == InputConfig::kKeyboard) {
        ReadKeyboard();
    } else if (device & 0x80) {
        ResetCounters();
    } else {
        ReadJoystick(device);
    }
}

void CInputManager::ReadKeyboard() {
    const CDirectInput& keyboard = CDirectInputInstance;
    // Left wins over right and up over down when both are held.
    if (config.left >= 0 && config.right >= 0)
        horizontal = CountAxis(horizontal, keyboard.IsKeyDown(config.left), keyboard.IsKeyDown(config.right));
    if (config.up >= 0 && config.down >= 0)
        vertical = CountAxis(vertical, keyboard.IsKeyDown(config.up), keyboard.IsKeyDown(config.down));
    for (int n = 0; n < input_bits::ButtonCount; ++n) {
        if (config.buttons[n] >= 0)
            buttons[n] = keyboard.IsKeyDown(config.buttons[n]) ? buttons[n] + 1 : 0;
    }
}

void CInputManager::ReadJoystick(int index) {
    const platform::JoystickState* state = CDirectInputInstance.GetJoystickState(index);
    if (state == nullptr)
        return;
    horizontal = CountAxis(horizontal, state->x<-kStickThreshold, state->x> kStickThreshold);
    vertical = CountAxis(vertical, state->y<-kStickThreshold, state->y> kStickThreshold);
    for (int n = 0; n < input_bits::ButtonCount; ++n) {
        if (config.buttons[n] >= 0)
            buttons[n] = JoystickButtonDown(*state, config.buttons[n]) ? buttons[n] + 1 : 0;
    }
}

void CInputManager::ResetCounters() {
    horizontal = 0;
    vertical = 0;
    for (int32_t& counter : buttons)
        counter = 0;
}

void CInputManagerEx::Update() {
    using namespace input_bits;
    if (useSupplied) {
        const InputWord word = suppliedWord;
        horizontal = CountAxis(horizontal, word & Left, word & Right);
        vertical = CountAxis(vertical, word & Up, word & Down);
        for (int n = 0; n < ButtonCount; ++n)
            buttons[n] = (word & Button(n + 1)) ? buttons[n] + 1 : 0;
        // Passed on whole, including bits that drive no counter.
        producedWord = word;
        return;
    }
    CInputManager::Update();
    InputWord word = 0;
    // A counter has one sign, so the word never holds both directions of an axis.
    if (horizontal < 0)
        word |= Left;
    if (horizontal > 0)
        word |= Right;
    if (vertical < 0)
        word |= Up;
    if (vertical > 0)
        word |= Down;
    for (int n = 0; n < ButtonCount; ++n) {
        if (buttons[n] != 0)
            word |= Button(n + 1);
    }
    producedWord = word;
}

void CInputManagerCluster::Update() {
    // Cleared so that the maximum is found afresh each frame; sourceDevice is kept, so it still
    // names the last source when nothing is held.
    ResetCounters();
    for (const CInputManager* member : members) {
        const uint8_t device = member->config.DeviceByte();
        // Members at -3 and 5 give 5.
        if (std::abs(member->horizontal) > std::abs(horizontal)) {
            horizontal = member->horizontal;
            sourceDevice = device;
        }
        if (std::abs(member->vertical) > std::abs(vertical)) {
            vertical = member->vertical;
            sourceDevice = device;
        }
        for (int n = 0; n < input_bits::ButtonCount; ++n) {
            if (member->buttons[n] > buttons[n]) {
                buttons[n] = member->buttons[n];
                sourceDevice = device;
            }
        }
    }
}
