#pragma once

#include <cstdint>

// The input history a fighter keeps: 90 words, oldest first, one per battle frame.
constexpr int kCommandHistoryLength = 90;
// Bits of a history word: directions of the screen (not of the facing), then the buttons
// pressed in that frame (counter exactly 1).
enum CommandHistoryBit : uint16_t {
    kHistoryLeft = 0x001,
    kHistoryRight = 0x002,
    kHistoryUp = 0x004,
    kHistoryDown = 0x008,
    kHistoryButtonA = 0x010,  // B, C, D follow; then 5 (0x100) and 6 (0x200)
};

// The pattern characters "0".."X" turned into matcher codes, one table per facing (0 facing
// right, 1 facing left). Directions 0..10 (exact direction bits), 11 any entry with the stick
// down, 0x10..0x80 one button, 0xF0 any button (the result tells which).
constexpr char kFirstCommandChar = '0';
constexpr char kLastCommandChar = 'X';
extern const uint8_t CommandCharCodes[2][kLastCommandChar - kFirstCommandChar + 1];
constexpr uint8_t kCodeAnyDown = 11;
constexpr uint8_t kCodeAnyButton = 0xF0;

// The longest pattern the matcher takes.
constexpr int kMaxCommandLength = 20;

// One row of the motion-command table: a movement row sets its bits when the pattern is found,
// a special row sets its bits shifted by the button (A 0 .. D 3) that completed it.
struct MotionCommand {
    const char* pattern;
    int8_t length;
    int8_t window;
    bool special;
    uint32_t bits;
};

// Applied in this order every frame.
extern const MotionCommand kMotionCommands[14];
// No row reads more of the newest history words than this.
constexpr int kLongestCommandWindow = 20;
