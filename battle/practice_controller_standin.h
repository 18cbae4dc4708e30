#pragma once

#include <cstdint>

// Stand-in for the practice controller until the battle system builds it: only the dummy
// settings the fighter framework reads, at their battle-start values. The real controller also
// refills life and spirit, pins the weather and reads the function keys.
class CPracticeController {
public:
    // The dummy's air recovery: 0 action 180, 1 action 181, 2 one of them at random, 3 none.
    int32_t recoverySetting = 3;
};

// Null until the battle system makes it; readers take the battle-start settings then.
extern CPracticeController* CPracticeControllerInstance;
