#pragma once

#include <cstdint>

// One player's input in one frame: bit 0 up, 1 down, 2 left, 3 right, bits 4 to 11 buttons 1
// to 8. The managers never set bits 12 to 15; replays keep function-key states in bits 10 to 15
// of their stored words.
using InputWord = uint16_t;

namespace input_bits {
inline constexpr InputWord Up = 1u << 0;
inline constexpr InputWord Down = 1u << 1;
inline constexpr InputWord Left = 1u << 2;
inline constexpr InputWord Right = 1u << 3;
inline constexpr int FirstButton = 4;
inline constexpr int ButtonCount = 8;
constexpr InputWord Button(int n) {
    return static_cast<InputWord>(1u << (FirstButton + n - 1));
}  // n = 1..8
}  // namespace input_bits

// A key configuration as profiles store it (13 little-endian 32-bit integers).
struct InputConfig {
    // Low byte: 0xFF keyboard, 0 .. joystick count - 1 a joystick, 0xFE (or any other value with
    // the top bit set) none. The upper bytes are kept as stored and not used.
    int32_t device = 0;
    // Key codes; a direction pair is read only when both of its codes are 0 or more. Joysticks
    // use the stick and ignore them.
    int32_t up = 0, down = 0, left = 0, right = 0;
    // Key codes (keyboard) or button numbers 0..31 (joystick); a negative code leaves its
    // counter untouched.
    int32_t buttons[input_bits::ButtonCount] = {};

    static constexpr uint8_t kKeyboard = 0xFF;
    static constexpr uint8_t kNone = 0xFE;
    uint8_t DeviceByte() const { return static_cast<uint8_t>(device & 0xFF); }
};
static_assert(sizeof(InputConfig) == 52);
