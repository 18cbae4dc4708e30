// Lirrow's skills in a mirror match run by the game's battle manager: a knife fan thrown from its
// motion hurts the opponent, and the parry stance catches a real strike, freezes the striker and
// answers with its rings of knives.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/input/input_types.h"
#include "lirrow_fixture.h"

namespace lirrow_test {
namespace {

using LirrowSkillsInAMatch = LirrowInAMatch;

TEST_F(LirrowSkillsInAMatch, AKnifeFanFromItsMotionHurtsTheOpponent) {
    Lirrow& her = Side(0);
    Character& opponent = Side(1);
    const InputWord kB = input_bits::Button(2);
    using input_bits::Down;
    using input_bits::Right;
    std::vector<InputWord> script(harness.FramesRun(), 0);
    const InputWord motion[] = {Down, Down, Down | Right, Down | Right, Right, Right | kB, Right | kB};
    script.insert(script.end(), std::begin(motion), std::end(motion));
    harness.SetInputScript(0, script);
    const int16_t lifeBefore = opponent.life;
    bool fanned = false;
    bool hurt = false;
    for (int frame = 0; frame < 200 && !hurt; ++frame) {
        harness.Tick();
        fanned = fanned || her.action == 540;
        hurt = opponent.life < lifeBefore;
    }
    EXPECT_TRUE(fanned);
    EXPECT_TRUE(hurt);
}

TEST_F(LirrowSkillsInAMatch, TheParryStanceCatchesARealStrike) {
    Lirrow& her = Side(0);
    Lirrow& striker = Side(1);
    her.x = 500.0f;
    striker.x = 570.0f;
    her.direction = 1;
    striker.direction = -1;
    const int16_t herLife = her.life;
    const int16_t strikerLife = striker.life;
    her.SetAction(565);
    striker.SetAction(300);
    bool parried = false;
    for (int frame = 0; frame < 40 && !parried; ++frame) {
        harness.Tick();
        parried = her.action == 565 && her.sequenceIndex == 1;
    }
    ASSERT_TRUE(parried);
    EXPECT_EQ(striker.hitResult, kHitCaught);
    EXPECT_EQ(her.life, herLife);
    EXPECT_GT(her.opponentFreeze, 0);
    // After the freeze her forty knives close in on the striker.
    bool hurt = false;
    for (int frame = 0; frame < 200 && !hurt; ++frame) {
        harness.Tick();
        hurt = striker.life < strikerLife;
    }
    EXPECT_TRUE(hurt);
}

}  // namespace
}  // namespace lirrow_test
