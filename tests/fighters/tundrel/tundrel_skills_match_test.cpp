// Each of Tundrel's built skills hurts the opponent in a match, through the battle's own hit
// resolution and his real objects, at every level of its skill card.
#include <gtest/gtest.h>

#include <vector>

#include "battle/camera.h"
#include "fighters/tundrel/tundrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace tundrel_test {
namespace {

using namespace test_support::pad;

using TundrelSkillsInAMatch = test_support::FighterMatchArena<Tundrel>;

TEST_F(TundrelSkillsInAMatch, EachSkillHurtsTheOpponentAtEveryLevelOfItsCard) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        int8_t index;  // the skill index whose level the case sets
        float distance;
        float height;       // Tundrel's, 0 on the floor
        float targetHeldAt;  // the opponent held this high (0: standing)
        float from = 400.0f;  // where Tundrel stands
    };
    const Case cases[] = {
        {"236B: the shock wave along the floor", Motion236(kB), 500, 0, 250.0f, 0.0f, 0.0f},
        {"236B held: the full wave", Motion236(kB, 45), 500, 0, 400.0f, 0.0f, 0.0f},
        {"236C: the wave up at an opponent in the air", Motion236(kC), 501, 0, 200.0f, 0.0f, 300.0f},
        {"236B with card 104: the boulder", Motion236(kB), 505, 4, 300.0f, 0.0f, 0.0f},
        {"236C with card 104 held: the boulder grown", Motion236(kC, 80), 506, 4, 300.0f, 0.0f, 0.0f},
        {"air 236B with card 104: the boulder from above", Motion236(kB), 507, 4, 300.0f, 150.0f, 0.0f},
        {"air 236C with card 104", Motion236(kC), 508, 4, 300.0f, 150.0f, 0.0f},
        {"623B with card 109: the rock lob", Motion623(kB), 530, 9, 365.0f, 0.0f, 0.0f},
        {"623C with card 109: the long lob", Motion623(kC), 531, 9, 1080.0f, 0.0f, 0.0f, 150.0f},
        {"214B: the hovering creatures", Motion214(kB), 540, 2, 200.0f, 0.0f, 0.0f},
        {"214C: the walking creatures", Motion214(kC), 541, 2, 200.0f, 0.0f, 0.0f},
        {"air 214B with card 102: the creatures at an opponent in the air", Motion214(kB), 542, 2, 250.0f, 150.0f,
         260.0f},
        {"air 214C with card 102: the walkers thrown from above", Motion214(kC), 543, 2, 350.0f, 150.0f, 0.0f},
        {"214B with card 110: the missiles", Motion214(kB), 550, 10, 350.0f, 0.0f, 0.0f},
        {"214C with card 110: more missiles", Motion214(kC), 551, 10, 350.0f, 0.0f, 0.0f},
        {"2N2B: the whirlwind", Motion22(kB), 560, 3, 200.0f, 0.0f, 0.0f},
        {"2N2C: the faster whirlwind", Motion22(kC), 561, 3, 300.0f, 0.0f, 0.0f},
        {"2N2B with card 107: the whirlwind's shots", Motion22(kB), 565, 7, 300.0f, 0.0f, 0.0f},
        {"2N2C with card 107: the faster whirlwind's shots", Motion22(kC), 566, 7, 600.0f, 0.0f, 0.0f},
        {"2N2B with card 111: the vortex throw", Motion22(kB), 570, 11, 90.0f, 0.0f, 0.0f},
        {"2N2C with card 111: the vortex throw", Motion22(kC), 571, 11, 90.0f, 0.0f, 0.0f},
        {"236B with card 108: the leap and quake", Motion236(kB), 510, 8, 170.0f, 0.0f, 0.0f},
        {"236C with card 108: the longer leap", Motion236(kC), 511, 8, 300.0f, 0.0f, 0.0f},
        {"air 236B with card 108", Motion236(kB), 512, 8, 220.0f, 150.0f, 0.0f},
        {"air 236C with card 108", Motion236(kC), 513, 8, 400.0f, 150.0f, 0.0f},
        {"623B: the dive after the rise", Motion623(kB), 520, 1, 250.0f, 0.0f, 0.0f},
        {"623C: the higher, longer dive", Motion623(kC), 521, 1, 400.0f, 0.0f, 0.0f},
        {"air 623B: the dive", Motion623(kB), 522, 1, 150.0f, 150.0f, 0.0f},
        {"air 623C: the dive", Motion623(kC), 523, 1, 150.0f, 150.0f, 0.0f},
        {"623B with card 105: the clouds", Motion623(kB), 525, 5, 150.0f, 0.0f, 0.0f},
        {"623C with card 105: more, faster clouds", Motion623(kC), 526, 5, 150.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // The variants need their cards, and so do the air creatures: learnt at level 1 at least.
        const int8_t lowest = c.index >= 4 || c.action == 542 || c.action == 543 ? 1 : 0;
        for (int8_t level = lowest; level <= 4; ++level) {
            SCOPED_TRACE(testing::Message() << c.what << ", level " << int{level});
            Begin();
            Tundrel& attacker = Side(0);
            Tundrel& target = Side(1);
            attacker.learnedSkillLevels[c.index] = level;
            attacker.UpdateSkillLevels();
            attacker.x = c.from;
            target.x = c.from + c.distance;
            attacker.spirit = 1000;
            if (c.height > 0.0f) {
                attacker.y = c.height;
                attacker.SetAction(kActionFall);
            }
            std::vector<InputWord> script(harness->FramesRun(), 0);
            script.insert(script.end(), c.input.begin(), c.input.end());
            harness->SetInputScript(0, script);
            bool started = false;
            EXPECT_TRUE(HurtWithin(300, [&] {
                started = started || attacker.action == c.action;
                if (c.targetHeldAt > 0.0f && !target.IsInHurtAction()) {
                    target.y = c.targetHeldAt;
                    target.vy = 0.0f;
                }
            }));
            EXPECT_TRUE(started);
        }
    }
}

// The vortex throw catches the opponent into its hold, carries it up under a pinned camera and
// slams it down for 1500, then lets the camera go; broken off in the air (Tundrel hit), the hold
// lets the opponent fall out of its held pose and frees the camera.
class TundrelThrow : public test_support::FighterMatchArena<Tundrel> {
protected:
    // A fresh match with Tundrel's vortex throw started next to the opponent, run until it has
    // caught it (sequence 3).
    void CatchWithTheVortex() {
        Begin();
        Side(0).x = 450.0f;
        Side(1).x = 540.0f;
        Side(0).spirit = 1000;
        Side(0).SetAction(570);
        for (int i = 0; i < 150 && Side(0).action == 570 && Side(0).sequenceIndex < 3; ++i)
            harness->Tick();
    }
};

TEST_F(TundrelThrow, TheVortexThrowSlamsAndABrokenThrowFreesTheOpponentAndTheCamera) {
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken);
        CatchWithTheVortex();
        Tundrel& t = Side(0);
        Tundrel& held = Side(1);
        ASSERT_EQ(t.action, 570);
        ASSERT_EQ(t.sequenceIndex, 3) << "the vortex caught nothing";
        EXPECT_EQ(held.action, 100);
        EXPECT_EQ(t.holdingOpponent, 1);
        if (broken) {
            for (int i = 0; i < 60 && t.sequenceIndex != 5; ++i)
                harness->Tick();
            ASSERT_EQ(t.sequenceIndex, 5);
            EXPECT_NE(CCameraInstance.forceXEnabled, 0);
            t.SetAction(60);  // hit out of the throw
            harness->Tick();
            EXPECT_EQ(t.holdingOpponent, 0);
            EXPECT_NE(held.action, 107) << "still in the held pose";
            EXPECT_TRUE(held.IsInHurtAction());
            EXPECT_EQ(CCameraInstance.forceXEnabled, 0);
            continue;
        }
        const int16_t lifeBefore = held.life;
        for (int i = 0; i < 200 && t.action == 570 && t.sequenceIndex != 7; ++i)
            harness->Tick();
        ASSERT_EQ(t.sequenceIndex, 7);
        EXPECT_LE(held.life, lifeBefore - 1000);
        EXPECT_EQ(t.holdingOpponent, 0);
        EXPECT_EQ(CCameraInstance.forceXEnabled, 0);
        EXPECT_EQ(held.hitStop, 0);
    }
}

// The vortex throw puts its opponent in its held pose again on every frame it holds it (but not in
// the spin), and the hold of the leap's first frame still carries the speeds Tundrel had before
// the leap gave him his: the opponent is left 120 above where he stood, not where he rises to.
TEST_F(TundrelThrow, TheVortexThrowPosesItsOpponentEachFrameAndLeapsFromWhereItWasHeld) {
    CatchWithTheVortex();
    Tundrel& t = Side(0);
    Tundrel& held = Side(1);
    ASSERT_EQ(t.sequenceIndex, 3) << "the vortex caught nothing";
    int posedFrames = 0;
    bool leapSeen = false;
    for (int i = 0; i < 200 && t.action == 570 && t.sequenceIndex < 5; ++i) {
        const float standing = t.y;
        harness->Tick();
        if (t.sequenceIndex == 4 && t.sequenceElapsed == 0) {
            leapSeen = true;
            EXPECT_FLOAT_EQ(held.y, standing + 120.0f);
            EXPECT_FLOAT_EQ(t.y, standing + 25.0f);
        }
        if (t.sequenceIndex == 3 || t.sequenceIndex == 4) {
            ++posedFrames;
            EXPECT_LE(held.sequenceElapsed, 1u) << "sequence " << t.sequenceIndex;
        }
    }
    EXPECT_TRUE(leapSeen);
    EXPECT_GT(posedFrames, 5);
}

}  // namespace
}  // namespace tundrel_test
