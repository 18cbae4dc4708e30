#pragma once

// The actions a fighter runs over some battle frames, for tests of scripted behaviour (a story
// opponent's patterns): each action once per run of frames it lasts, in order; and the story
// opponent's place at the start of a pattern.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fighter/character.h"
#include "fighter/character_ex.h"
#include "support/battle_harness.h"

namespace test_support {

inline std::vector<int16_t> ActionsOver(BattleHarness& harness, const Character& fighter, int frames) {
    std::vector<int16_t> seen;
    for (int frame = 0; frame < frames; ++frame) {
        harness.Step();
        if (seen.empty() || seen.back() != fighter.action)
            seen.push_back(fighter.action);
    }
    return seen;
}

inline bool HasAction(const std::vector<int16_t>& actions, int16_t id) {
    return std::find(actions.begin(), actions.end(), id) != actions.end();
}

// Whether the expected actions stand among `actions` in their order, others between them; the
// first one missing is named.
inline ::testing::AssertionResult RunsInOrder(const std::vector<int16_t>& actions,
                                              const std::vector<int16_t>& expected) {
    auto from = actions.begin();
    for (const int16_t id : expected) {
        from = std::find(from, actions.end(), id);
        if (from == actions.end()) {
            ::testing::AssertionResult missing = ::testing::AssertionFailure() << "no " << id << " in order among";
            for (const int16_t ran : actions)
                missing << " " << ran;
            return missing;
        }
        ++from;
    }
    return ::testing::AssertionSuccess();
}

// The story opponent at the start of a pattern: `card` at the head of its hand (none when
// negative), standing in the story idle at x 300 facing the opponent at 800, both at full life, and
// its memory (the fighter counters) cleared.
inline void StandInStoryIdle(CharacterEx& story, Character& opponent, int16_t card) {
    story.hand.clear();
    if (card >= 0)
        story.hand.push_back(HandCard{card, 1, {}});
    story.cardsInHand = static_cast<int8_t>(story.hand.size());
    story.SetAction(kActionStoryIdle);
    story.x = 300.0f;
    story.y = 0.0f;
    story.direction = 1;
    story.life = story.maxLife;
    for (int16_t& counter : story.fighterCounters)
        counter = 0;
    opponent.x = 800.0f;
    opponent.life = opponent.maxLife;
}

}  // namespace test_support
