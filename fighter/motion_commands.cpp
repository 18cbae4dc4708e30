#include "fighter/motion_commands.h"

#include <algorithm>
#include <iterator>

// Index = pattern character - '0'; characters without a meaning give 0 (neutral).
const uint8_t CommandCharCodes[2][kLastCommandChar - kFirstCommandChar + 1] = {
    {
        // '0'..'9'
        0x0B, 0x09, 0x08, 0x0A, 0x01, 0x00, 0x02, 0x05, 0x04, 0x06,
        // ':'..'@'
        0, 0, 0, 0, 0, 0, 0,
        // 'A'..'X'
        0x10, 0x20, 0x40, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0x00, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0xF0,
    },
    {
        0x0B, 0x0A, 0x08, 0x09, 0x02, 0x00, 0x01, 0x06, 0x04, 0x05,
        0, 0, 0, 0, 0, 0, 0,
        0x10, 0x20, 0x40, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0x00, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0xF0,
    },
};

constexpr MotionCommand kMotionCommands[14] = {
    {"NRNR", 4, 15, false, 0x1},         // right tapped twice: the dashes
    {"NLNL", 4, 15, false, 0x2},         // left tapped twice
    {"N09", 3, 20, false, 0x10},         // down, then up-forward: the high jumps
    {"N07", 3, 20, false, 0x8},          // down, then up-back
    {"N08", 3, 20, false, 0x4},          // down, then up
    {"DD", 2, 15, false, 0x20},          // button D twice: the guard escapes
    {"421X", 4, 15, true, 0x1000},
    {"214X", 4, 15, true, 0x10},
    {"412X", 4, 15, true, 0x10000},
    {"623X", 4, 15, true, 0x100},
    {"236X", 4, 15, true, 0x1},
    {"4136X", 5, 20, true, 0x100000},
    {"6314X", 5, 20, true, 0x1000000},
    {"2N2X", 4, 15, true, 0x10000000},
};

static_assert(std::all_of(std::begin(kMotionCommands), std::end(kMotionCommands),
                          [](const MotionCommand& command) { return command.window <= kLongestCommandWindow; }));
