// Gorbul's boss armour in a match built by the harness: as a story boss (story control, a story
// card at the head of his hand) a blow takes a tenth of what it takes from him without it, and is
// tallied; the blow that fills the tally breaks him into the break fall and its pause.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/gorbul/gorbul.h"
#include "game/match_settings.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace gorbul_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

struct GorbulArmourInAMatch : test_support::FighterMatchArena<Gorbul> {
    // Player 2 as the story boss with story card `card` at the head of his hand and the tally at
    // `tally`.
    void MakeBoss(int16_t card, int32_t tally) {
        Gorbul& boss = Side(1);
        boss.controlMode = kControlStoryComputer;
        boss.hand.assign({HandCard{card, 1, {}}});
        boss.cardsInHand = 1;
        boss.storyCardPhase = 1;
        boss.damageTally = tally;
    }

    // The life player 2 loses to player 1's near A (he does not flinch under the armour: the life
    // alone is read).
    int32_t LifeLostToNearA() {
        Side(0).x = 450.0f;
        Side(1).x = 520.0f;
        const int16_t before = Side(1).life;
        std::vector<InputWord> script(harness->FramesRun(), 0);
        const std::vector<InputWord> press = Script({{kA, 2}});
        script.insert(script.end(), press.begin(), press.end());
        harness->SetInputScript(0, script);
        bool started = false;
        for (int tick = 0; tick < 60; ++tick) {
            harness->Tick();
            started = started || Side(0).action == 300;
        }
        EXPECT_TRUE(started);
        return before - Side(1).life;
    }
};

TEST_F(GorbulArmourInAMatch, AsStoryBossHeTakesATenthOfABlowAndTalliesIt) {
    Begin();
    const int32_t plain = LifeLostToNearA();
    Begin();
    MakeBoss(6, 0);
    const int32_t armoured = LifeLostToNearA();
    EXPECT_GT(plain, 0);
    EXPECT_GT(armoured, 0);
    EXPECT_LE(armoured * 5, plain) << "a tenth, give or take the rounding";
    EXPECT_GT(Side(1).damageTally, 0);
    EXPECT_EQ(Side(1).storyCardPhase, 1) << "not broken by one blow";
}

TEST_F(GorbulArmourInAMatch, TheBlowThatFillsTheTallyBreaksHim) {
    Begin();
    MakeBoss(6, Side(1).maxLife - 1);
    LifeLostToNearA();
    const Gorbul& boss = Side(1);
    EXPECT_EQ(boss.storyCardPhase, 2);
    EXPECT_EQ(boss.gaugeState, 2) << "broken";
    EXPECT_GT(boss.bossBreakTime, 200) << "in the pause of 300 frames";
    EXPECT_FLOAT_EQ(boss.defenceFactor, 1.0f) << "whole damage while broken";
}

}  // namespace
}  // namespace gorbul_test
