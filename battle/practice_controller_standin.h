#pragma once

#include <cstdint>

// Stand-in for the practice controller until the battle system builds it: only the dummy
// settings the fighter framework reads, at their battle-start values. The real controller also
// refills life and spirit, pins the weather and reads the function keys.
class CPracticeController {
public:
    // At every battle start; the stand-in keeps its settings.
    void Init() {}
    // Once per battle frame outside network battles; the stand-in refills nothing.
    void ApplyFrame() {}

    // Worked out every frame from guardSetting: above 0 the dummy guards.
    int32_t dummyGuarding = 0;
    // The dummy's stance: 0 standing, 1 crouching, 2 jumping, 3 driven by player 2's input.
    int32_t stanceSetting = 0;
    // Where the dummy walks: 0 left wall, 1..14 stage x = p x 1200 / 15 + 40, 15 right wall,
    // 16 stays.
    int32_t positionSetting = 16;
    // 0 guards always, 1 never, 2 always standing, 3 always crouching, 4 after being hit.
    int32_t guardSetting = 1;
    // The dummy's air recovery: 0 action 180, 1 action 181, 2 one of them at random, 3 none.
    int32_t recoverySetting = 3;
    // 0: in practice mode the first hit of every combo is a counter hit; 1: normal.
    int32_t counterSetting = 1;
};

// Null until the battle system makes it; readers take the battle-start settings then.
extern CPracticeController* CPracticeControllerInstance;

// The controller's settings, or the battle-start settings when there is no controller.
const CPracticeController& CurrentPracticeSettings();
