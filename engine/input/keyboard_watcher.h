#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Counts how long the watched keys (Esc, the function keys) are held, for shortcuts, and
// whether Shift, Ctrl or Alt is held. Updated once per frame on the game thread.
class CKeyboardWatcher {
public:
    void Reset();
    // Adds the code unless it is watched already.
    void Watch(uint8_t code);
    void Update();
    // True in the first frame the key is down while every required modifier is held; modifiers
    // that are not required may be held too.
    bool IsTriggered(uint8_t code, bool needShift, bool needCtrl, bool needAlt) const;
    // Replays feed recorded function-key states back through this.
    void SetCounter(uint8_t code, uint8_t value);
    int32_t GetCounter(uint8_t code) const { return counters_[code]; }

private:
    std::array<int32_t, 256> counters_{};
    std::vector<uint8_t> watched_;
    bool shift_ = false;
    bool alt_ = false;
    bool ctrl_ = false;
};

extern CKeyboardWatcher CKeyboardWatcherInstance;
