#pragma once

// What Zaphine's moves read of her input: the buttons (indexes into buttons[]) and the motion
// commands of the special-command word (from the facing side, one bit per button).

#include <cstdint>

constexpr int kButtonA = 0;
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k22B = 0x20000000, k22C = 0x40000000;
