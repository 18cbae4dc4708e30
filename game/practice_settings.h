#pragma once

#include <cstdint>

// The practice dummy's settings and the versus switches, which the practice menu and the function
// keys edit and the dummy's stick, guard and air recovery, the counter-hit rule and the weather
// read. The battle's practice controller holds them for the whole run (CPracticeController);
// CurrentPracticeSettings (fighter/battle_link.h) reads them. The values here are the
// battle-start ones.
struct PracticeSettings {
    // The stance in which player 2's device drives the dummy, so its input can be recorded.
    static constexpr int32_t kStancePlayerTwo = 3;
    // The guard setting that guards only after being hit.
    static constexpr int32_t kGuardAfterHit = 4;

    int32_t lifeStep = 0;  // practice: the dummy's life held 1000 x this below its maximum (0..10);
                           // versus: 1 refills both fighters every frame
    int32_t weatherLock = 0;     // 1: a weather picked with F5 or F6 in versus keeps a full gauge
    int32_t dummyGuarding = 0;   // worked out every frame from guardSetting: above 0 the dummy guards
    int32_t weatherSetting = 0;  // 0 none, 1..19 weather 0..18
    int32_t spiritSetting = 5;   // the dummy's spirit orbs 0..5, 6 always full
    int32_t stanceSetting = 0;   // 0 standing, 1 crouching, 2 jumping, 3 player 2's input
    // Where the dummy walks: 0 left wall, 1..14 stage x = p x 1200 / 15 + 40, 15 right wall,
    // 16 stays.
    int32_t positionSetting = 16;
    int32_t guardSetting = 1;     // 0 guards always, 1 never, 2 standing, 3 crouching, 4 after being hit
    int32_t counterSetting = 1;   // 0: in practice the first hit of every combo is a counter hit
    int32_t recoverySetting = 3;  // air recovery: 0 action 180, 1 action 181, 2 either at random, 3 none
};
