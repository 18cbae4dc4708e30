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

// The skills that strike hurt the opponent through the battle's hit resolution: by their own
// frames (the spin, the dashes' slides) or by their knives. (The launcher's fans bracket a
// standing opponent and pass it by.)
TEST_F(LirrowSkillsInAMatch, TheStrikingSkillsHurtTheOpponent) {
    struct Case {
        int16_t action;
        int card;  // learnt at level 1
        float apart;
    };
    const Case cases[] = {
        {500, 0, 70}, {505, 4, 160}, {525, 5, 500}, {540, 2, 600}, {550, 10, 300}, {570, 11, 400}, {571, 11, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Lirrow& her = Side(0);
        Lirrow& opponent = Side(1);
        her.objects->ReleaseAll();
        her.SetAction(kActionStand);
        opponent.SetAction(kActionStand);
        her.x = 300.0f;
        her.y = 0.0f;
        opponent.x = 300.0f + c.apart;
        opponent.y = 0.0f;
        her.direction = 1;
        opponent.direction = -1;
        her.learnedSkillLevels[c.card] = 1;
        her.UpdateSkillLevels();
        her.spirit = her.maxSpirit;
        opponent.life = opponent.maxLife;
        her.life = her.maxLife;
        const int16_t life = opponent.life;
        her.SetAction(c.action);
        for (int frame = 0; frame < 240 && opponent.life == life; ++frame)
            harness.Tick();
        EXPECT_LT(opponent.life, life);
        for (int frame = 0; frame < 120 && her.action != kActionStand; ++frame)
            harness.Tick();
    }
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
