// Gorbul's own computer player, for every control mode but story control and the practice dummy:
// he never walks, jumps, attacks or uses a card by input; while he is being hit he presses A now
// and then with a random stick. Every frame draws the same numbers in the same order (one more
// while hurt, two when the press comes), so replays and network peers stay in step.
//
// The stick goes back to neutral every frame and holds its random direction only on the frame of a
// press: a direction kept from one press to the next would walk him (back to the wall, where he
// guards every blow and a match against him never ends) where he is meant to stand until hit. Nor
// does he guard, as under story control: standing still, the framework's computer guard would take
// every blow at the higher difficulties and chip damage alone cannot end a round.
#include <limits>

#include "engine/util/random.h"
#include "fighters/gorbul/gorbul.h"

namespace {

constexpr int kValue = 4;
constexpr int kButtonsCleared = 6;     // A, B, C, D, the card cycle and the card use
constexpr int16_t kNoGuard = 2;        // as the boss armour holds it
constexpr uint32_t kPressChance = 10;  // a roll of 0..10 out of 100 presses A

}  // namespace

void Gorbul::UpdateComputerInput() {
    // 1. The story timer only runs down here; it stops at its lowest value instead of wrapping
    // round to a full one after nine minutes.
    if (fighterCounters[kStoryTimer] > std::numeric_limits<int16_t>::min())
        --fighterCounters[kStoryTimer];
    // 2.
    movementCommands = 0;
    specialCommands = 0;
    stickX = 0;
    stickY = 0;
    guardDisableTimer = kNoGuard;
    for (int button = 0; button < kButtonsCleared; ++button)
        buttons[button] = 0;
    // 3.
    if (IsInHurtAction()) {
        for (int counter = 0; counter <= kValue; ++counter)
            fighterCounters[counter] = 0;
        if (RandomU32() % 100 <= kPressChance) {
            buttons[kButtonA] = 1;
            stickX = static_cast<int32_t>(RandomInt(3)) - 1;
        }
    }
    // 4.
    if (action < 200) {
        fighterCounters[kValue] = 0;
        fighterCounters[0] = 0;
    }
    // 5.
    storyRoll = static_cast<int16_t>(RandomInt(1000));
}
