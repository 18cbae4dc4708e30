#pragma once

// Quessa against Quessa in a match run by the battle manager, player 1 scripted.

#include <vector>

#include "engine/input/input_types.h"
#include "quessa_fixture.h"
#include "support/fighter_match_arena.h"

namespace quessa_test {

// A mirror match run by the battle manager from its fight call on, a new one for every case;
// player 1 enters a script from close by (the melee normals) or further off (the shots).
struct QuessaInAMatch : test_support::FighterMatchArena<Quessa> {
    // True when player 1 ran `action` and player 2 lost life in a hurt action within `frames`
    // ticks of the script; with skill card index learnedCard (-1: none) learned at `level`.
    bool HurtsWith(const std::vector<InputWord>& input, int16_t action, float distance, int frames = 300,
                   int learnedCard = -1, int level = 1) {
        Quessa& attacker = Side(0);
        Quessa& target = Side(1);
        if (learnedCard >= 0)
            attacker.learnedSkillLevels[learnedCard] = static_cast<int8_t>(level);
        attacker.x = 500.0f;
        target.x = 500.0f + distance;
        attacker.spirit = 1000;
        std::vector<InputWord> script(harness->FramesRun(), 0);
        script.insert(script.end(), input.begin(), input.end());
        harness->SetInputScript(0, script);
        const int16_t lifeBefore = target.life;
        bool started = false;
        for (int frame = 0; frame < frames; ++frame) {
            if (targetHeight > 0.0f) {
                target.y = targetHeight;
                target.vy = 0.0f;
            }
            harness->Tick();
            started = started || attacker.action == action;
            if (started && target.life < lifeBefore && target.IsInHurtAction())
                return true;
        }
        return false;
    }

    float targetHeight = 0.0f;  // above 0: player 2 is held at this height (the anti-air moves)
};

}  // namespace quessa_test
