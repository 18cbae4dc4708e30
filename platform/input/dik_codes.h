#pragma once

#include <cstdint>

namespace platform {

// Keys are named by DirectInput key codes (set-1 scan codes, extended keys with bit 7 set), so
// key configurations stored in profiles and replays keep their meaning on every keyboard layout.
// The engine needs only a few of them by name.
namespace dik {
inline constexpr uint8_t Escape = 0x01;
inline constexpr uint8_t LeftControl = 0x1D;
inline constexpr uint8_t LeftShift = 0x2A;
inline constexpr uint8_t RightShift = 0x36;
inline constexpr uint8_t LeftAlt = 0x38;
inline constexpr uint8_t F1 = 0x3B;
inline constexpr uint8_t F2 = 0x3C;
inline constexpr uint8_t F3 = 0x3D;
inline constexpr uint8_t F4 = 0x3E;
inline constexpr uint8_t F5 = 0x3F;
inline constexpr uint8_t F6 = 0x40;
inline constexpr uint8_t F7 = 0x41;
inline constexpr uint8_t F8 = 0x42;
inline constexpr uint8_t F9 = 0x43;
inline constexpr uint8_t F10 = 0x44;
inline constexpr uint8_t F11 = 0x57;
inline constexpr uint8_t F12 = 0x58;
inline constexpr uint8_t RightControl = 0x9D;
inline constexpr uint8_t RightAlt = 0xB8;
}  // namespace dik

// The key code of an SDL scancode; 0 for keys that have none.
uint8_t DikFromScancode(int scancode);

// The SDL scancode of a key code; 0 (SDL's "unknown") for codes no key produces.
int ScancodeFromDik(uint8_t code);

}  // namespace platform
