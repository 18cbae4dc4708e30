#pragma once

#include <cstdint>
#include <deque>

#include "engine/input/input_types.h"

// Turns one device and a key configuration into hold counters, once per frame on the game
// thread. Direction counters: -1, -2, ... while left (up) is held, 1, 2, ... while right (down)
// is held, 0 when neither; button counters 1, 2, ... while held, 0 when released.
class CInputManager {
public:
    CInputManager() = default;
    virtual ~CInputManager() = default;

    // A configuration naming a joystick that is not attached becomes "no device".
    void SetConfig(const InputConfig& newConfig);
    virtual void Update();
    void ResetCounters();

    InputConfig config;
    int32_t horizontal = 0;
    int32_t vertical = 0;
    int32_t buttons[input_bits::ButtonCount] = {};

protected:
    // The first frame a direction is held gives -1 (1); holding on counts further; turning
    // round starts again from -1 (1).
    static int32_t CountNegative(int32_t counter) { return (counter < 0 ? counter : 0) - 1; }
    static int32_t CountPositive(int32_t counter) { return (counter > 0 ? counter : 0) + 1; }
    static int32_t CountAxis(int32_t counter, bool negative, bool positive);

private:
    void ReadKeyboard();
    void ReadJoystick(int index);
};

// An input manager that also produces an InputWord, or is driven by a supplied one (replay
// playback, network play, the practice dummy write suppliedWord and useSupplied directly).
class CInputManagerEx : public CInputManager {
public:
    void Update() override;

    InputWord suppliedWord = 0;
    InputWord producedWord = 0;
    uint8_t useSupplied = 0;
};

// Merges several managers so that menus accept any device: per axis the member counter of
// larger magnitude, per button the larger counter; ties keep the earlier member's value. The
// members are updated by their owner, not here.
class CInputManagerCluster : public CInputManager {
public:
    void Update() override;
    // The device byte of the member that last supplied a value.
    uint8_t GetSourceDevice() const { return sourceDevice; }

    std::deque<CInputManager*> members;  // not owned
    uint8_t sourceDevice = 0;
};

// One player's input in a network session: driven by the words received from the peer.
struct NetPlayerInput {
    NetPlayerInput() { input.useSupplied = 1; }

    CInputManagerEx input;
    std::deque<InputWord> queue;
};
