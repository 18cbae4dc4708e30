/*
 * Steps a hold counter for each watched key from the state CDirectInputInstance last read, so
 * Update must follow ReadKeyboard; shortcut queries are answered from those counters and the
 * modifier flags.
 */
#include "engine/input/keyboard_watcher.h"

#include <algorithm>

#include "engine/input/direct_input.h"
#include "platform/input/dik_codes.h"

CKeyboardWatcher CKeyboardWatcherInstance;

void CKeyboardWatcher::Reset() {
    counters_.fill(0);
    watched_.clear();
    shift_ = alt_ = ctrl_ = false;
}

void CKeyboardWatcher::Watch(uint8_t code) {
    // A duplicate would be stepped twice per Update, jumping from 0 to 2 past the 1 IsTriggered
    // needs.
    if (std::find(watched_.begin(), watched_.end(), code) == watched_.end())
        watched_.push_back(code);
}

void CKeyboardWatcher::Update() {
    using namespace platform::dik;
    const CDirectInput& keyboard = CDirectInputInstance;
    for (uint8_t code : watched_)
        counters_[code] = keyboard.IsKeyDown(code) ? counters_[code] + 1 : 0;
    shift_ = keyboard.IsKeyDown(LeftShift) || keyboard.IsKeyDown(RightShift);
    alt_ = keyboard.IsKeyDown(LeftAlt) || keyboard.IsKeyDown(RightAlt);
    ctrl_ = keyboard.IsKeyDown(LeftControl) || keyboard.IsKeyDown(RightControl);
}

bool CKeyboardWatcher::IsTriggered(uint8_t code, bool needShift, bool needCtrl, bool needAlt) const {
    return counters_[code] == 1 && (!needShift || shift_) && (!needCtrl || ctrl_) && (!needAlt || alt_);
}

// For a watched code the next Update counts on from this value, or clears it.
void CKeyboardWatcher::SetCounter(uint8_t code, uint8_t value) {
    counters_[code] = value;
}
