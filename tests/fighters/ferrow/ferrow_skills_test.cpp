// Ferrow's skills frame by frame: what they pay, when and what they release, and the rules of their
// objects that the skill cards' levels change.
#include <gtest/gtest.h>

#include <vector>

#include "ferrow_fixture.h"
#include "fighter/shared_object_conventions.h"

namespace ferrow_test {
namespace {

struct FerrowSkills : FerrowFixture {
    // Ferrow with skill card 100 + card at `level`, the opponent far ahead.
    Ferrow& StartWith(int8_t card, int8_t level) {
        Ferrow& f = Start();
        dummy->x = 1100.0f;
        if (card >= 0) {
            f.learnedSkillLevels[card] = level;
            f.UpdateSkillLevels();
        }
        f.spirit = 1000;
        f.cardGauge = 0;
        return f;
    }
    bool StepUntilSpawned(int16_t action, int limit = 60) {
        for (int i = 0; i < limit && Objects(action).empty(); ++i)
            harness.Step();
        return !Objects(action).empty();
    }
    std::vector<FerrowObject*> InSequence(int16_t action, int16_t sequence) const {
        std::vector<FerrowObject*> found;
        for (FerrowObject* o : Objects(action))
            if (o->sequenceIndex == sequence)
                found.push_back(o);
        return found;
    }
};

// Each ground shot pays the skill cost once as it fires and counts as connected; 507 adds the card
// gauge twice, 508 once and pays with a shorter delay.
TEST_F(FerrowSkills, TheShotsPayOnceAndTheAirBoltsAddTheirGauge) {
    struct Case {
        int16_t action;
        int16_t object;
        bool air;
        int16_t gauge;
        int16_t delay;
    };
    for (const Case c : {Case{500, 810, false, 50, 120}, Case{505, 811, false, 50, 120}, Case{510, 812, false, 50, 120},
                         Case{507, 811, true, 100, 120}, Case{508, 811, true, 50, 60}}) {
        SCOPED_TRACE(c.action);
        Ferrow& f = StartWith(4, 1);
        if (c.air) {
            f.y = 200.0f;
            f.SetAction(kActionFall);
        }
        f.SetAction(c.action);
        ASSERT_TRUE(StepUntilSpawned(c.object));
        EXPECT_EQ(f.spirit, 800);
        EXPECT_EQ(f.cardGauge, c.gauge);
        EXPECT_GE(f.spiritDelay, c.delay - 1);
        EXPECT_LE(f.spiritDelay, c.delay);
        harness.Step(10);
        EXPECT_EQ(f.spirit, 800) << "paid once";
    }
}

// The missile explodes into one ring of sequence 1 below level 3 and of sequence 8 from level 3.
TEST_F(FerrowSkills, TheMissilesRingGrowsWithTheCardLevel) {
    for (const int8_t level : {0, 2, 3, 4}) {
        SCOPED_TRACE(int{level});
        Ferrow& f = StartWith(0, level);
        auto* missile = static_cast<FerrowObject*>(f.SpawnObject(810, 600.0f, 300.0f, 1, 1, 0.0f, 1.0f, 0.0f));
        missile->hitResult = 1;
        missile->Update();
        EXPECT_EQ(missile->alive, 0);
        EXPECT_EQ(InSequence(810, level >= 3 ? 8 : 1).size(), 1u);
        EXPECT_EQ(InSequence(810, level >= 3 ? 1 : 8).size(), 0u);
        EXPECT_EQ(InSequence(810, 2).size(), 8u);
    }
}

// An orb let go bursts into 2L + 4 fragments; a new orb of the same skill fizzles the old one.
TEST_F(FerrowSkills, TheOrbBurstsIntoMoreFragmentsAtHigherLevelsAndANewOrbFizzlesTheOld) {
    for (const int8_t level : {0, 4}) {
        SCOPED_TRACE(int{level});
        Ferrow& f = StartWith(8, level);
        auto* orb = static_cast<FerrowObject*>(f.SpawnObject(812, 600.0f, 300.0f, 1, 1, -40.0f, 30.0f, 0.0f, 0.0f));
        for (int i = 0; i < 45 && orb->alive != 0; ++i)
            orb->Update();
        ASSERT_NE(orb->alive, 0);
        orb->Update();
        EXPECT_EQ(orb->alive, 0);
        EXPECT_EQ(InSequence(812, 1).size(), static_cast<size_t>(2 * level + 4));
    }
    Ferrow& f = StartWith(8, 1);
    auto* held = static_cast<FerrowObject*>(f.SpawnObject(812, 600.0f, 300.0f, 1, 1, -40.0f, 30.0f, 0.0f, 1.0f));
    f.buttons[1] = 5;
    held->Update();
    EXPECT_NE(held->alive, 0) << "held";
    f.SetAction(510);
    held->Update();
    EXPECT_EQ(held->alive, 0);
    EXPECT_EQ(InSequence(812, 1).size(), 0u) << "a fizzle, no fragments";
}

// The sweep speed falls by 0.2 a frame to its lowest and stays there; the pairs of swaying beams
// come every 40 - 5 x level frames while the button is held.
TEST_F(FerrowSkills, TheBeamSweepsSlowerAndSlowerButNeverStops) {
    Ferrow& f = StartWith(5, 2);
    harness.SetInputScript(0, std::vector<InputWord>(200, test_support::pad::kB));
    f.SetAction(525);
    for (int i = 0; i < 40 && f.actionValues[0] == 0.0f; ++i)
        harness.Step();
    ASSERT_FLOAT_EQ(f.actionValues[0], 0.8f);
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        harness.Step();
        speeds.push_back(f.actionValues[0]);
    }
    EXPECT_NEAR(speeds[0], 0.6f, 1e-5f);
    EXPECT_NEAR(speeds[1], 0.4f, 1e-5f);
    EXPECT_NEAR(speeds[2], 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(speeds[3], 0.125f);
    EXPECT_FLOAT_EQ(speeds[4], 0.125f);
    for (int i = 0; i < 40 && f.sequenceIndex != 1; ++i)
        harness.Step();
    ASSERT_EQ(f.sequenceIndex, 1);
    std::vector<int32_t> pairsAt;
    for (int i = 0; i < 61; ++i) {
        size_t fresh = 0;
        for (const FerrowObject* o : InSequence(816, 4))
            fresh += o->sequenceElapsed == 1 ? 1 : 0;
        if (fresh > 0) {
            EXPECT_EQ(fresh, 2u);
            pairsAt.push_back(f.sequenceElapsed);
        }
        harness.Step();
    }
    EXPECT_EQ(pairsAt, (std::vector<int32_t>{1, 31, 61})) << "a pair every 30 frames at level 2";
}

// An opponent inside the swept cone gets a second impact.
TEST_F(FerrowSkills, OnlyAnOpponentInsideTheSweptConeTakesTheSecondImpact) {
    for (const float above : {0.0f, 400.0f}) {
        SCOPED_TRACE(above);
        Ferrow& f = StartWith(5, 1);
        dummy->x = 700.0f;
        dummy->y = above;
        f.SetAction(525);
        f.sweepAngle = 10.0f;
        f.SetSequence(2);
        f.Update();
        EXPECT_EQ(InSequence(816, 3).size(), 1u);
        EXPECT_EQ(InSequence(816, 1).size(), above == 0.0f ? 1u : 0u);
    }
}

// Holding the button past the charge check gives the charged disc and no plain one.
TEST_F(FerrowSkills, TheDiscChargesWhileTheButtonIsHeld) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Ferrow& f = StartWith(9, 1);
        harness.SetInputScript(0, std::vector<InputWord>(held ? 60 : 1, test_support::pad::kB));
        f.SetAction(530);
        ASSERT_TRUE(StepUntilSpawned(817));
        EXPECT_EQ(InSequence(817, 0).size(), held ? 0u : 1u);
        EXPECT_EQ(InSequence(817, 1).size(), held ? 1u : 0u);
    }
}

// The teleport's distance: 278 on the 16th frame of the charge with the phase limit 10, 273 on the
// 11th with 5 (570 from level 2, 572 only from level 4); into a corner the opponent holds she stops
// just inside the wall.
TEST_F(FerrowSkills, TheTeleportJumpsFartherWithTheLongerCharge) {
    struct Case {
        int16_t action;
        int8_t level;
        float distance;
        int frames;
    };
    for (const Case c : {Case{570, 1, 278.0f, 16}, Case{570, 2, 273.0f, 11}, Case{572, 3, 278.0f, 16},
                         Case{572, 4, 273.0f, 11}}) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level});
        Ferrow& f = StartWith(11, c.level);
        f.y = c.action == 572 ? 200.0f : 0.0f;
        f.SetAction(c.action);
        f.SetSequence(1);
        f.actionValues[1] = 40.0f;  // the charge's speed, as sequence 1 begins
        float lastX = f.x;
        int frames = 0;
        while (f.sequenceIndex == 1 && frames < 40) {
            lastX = f.x;
            f.Update();
            ++frames;
        }
        ASSERT_EQ(f.sequenceIndex, 2);
        EXPECT_EQ(frames, c.frames);
        EXPECT_FLOAT_EQ(f.actionValues[0], c.distance);
        EXPECT_NEAR(f.x - lastX, c.distance, 0.01f);
    }
    Ferrow& f = StartWith(11, 2);
    f.x = 1100.0f;
    dummy->x = 1240.0f;  // against the right wall
    f.SetAction(570);
    f.SetSequence(1);
    f.actionValues[1] = 40.0f;
    for (int i = 0; i < 40 && f.sequenceIndex == 1; ++i)
        f.Update();
    EXPECT_FLOAT_EQ(f.x, 1239.0f);
}

// The standing puppet fires 4, 5, 6, 6 and 7 bullets at levels 0 to 4.
TEST_F(FerrowSkills, ThePuppetFiresMoreBulletsAtHigherLevels) {
    const size_t expected[] = {4, 5, 6, 6, 7};
    for (int8_t level = 0; level <= 4; ++level) {
        SCOPED_TRACE(int{level});
        Ferrow& f = StartWith(3, level);
        auto* puppet = static_cast<FerrowObject*>(f.SpawnObject(825, 600.0f, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f));
        size_t bullets = 0;
        for (int i = 0; i < 80 && puppet->alive != 0; ++i) {
            puppet->Update();
            for (const FerrowObject* o : InSequence(825, 8))
                bullets += o->sequenceElapsed == 0 ? 1 : 0;
            for (FerrowObject* o : InSequence(825, 8))
                o->sequenceElapsed += 1000;  // counted
        }
        EXPECT_EQ(bullets, expected[level]);
    }
}

// The beams' reach grows by 40 a frame; the frame that reaches 200 grows on at once (240), and the
// growth then slows by 8 a frame into its 19 one-unit phases before the beams draw back by 40; the
// frame on which they are drawn in moves on to sequence 2 and stops.
TEST_F(FerrowSkills, TheBeamsReachGrowsThroughItsPhasesFrameByFrame) {
    Ferrow& f = StartWith(7, 0);
    f.SetAction(565);
    f.SetSequence(1);
    f.actionValues[1] = 40.0f;  // the growth speed, as sequence 1 begins
    std::vector<float> reach;
    for (int i = 0; i < 60 && f.sequenceIndex == 1; ++i) {
        f.Update();
        reach.push_back(f.actionValues[0]);
    }
    ASSERT_GE(reach.size(), 9u);
    const float first[] = {40.0f, 80.0f, 120.0f, 160.0f, 240.0f, 272.0f, 296.0f, 312.0f, 320.0f};
    for (size_t i = 0; i < std::size(first); ++i)
        EXPECT_FLOAT_EQ(reach[i], first[i]) << "frame " << i + 1;
    // Phases 2..19 add 1 each; the frame of phase 20 already draws back by 40.
    EXPECT_FLOAT_EQ(reach[9], 321.0f);
    EXPECT_FLOAT_EQ(reach[26], 338.0f - 40.0f);
    EXPECT_EQ(f.sequenceIndex, 2);
    // The frame that draws them in past 0 ends there: sequence 2 is not stepped until the next.
    EXPECT_EQ(f.sequenceElapsed, 0);
    EXPECT_EQ(f.frameIndex, 0);
    EXPECT_EQ(f.frameTimer, 0);
}

// The beams' full set (level 4) is the parent and five partners, one hit group.
TEST_F(FerrowSkills, TheFullSetOfBeamsIsSixBeamsSharingOneHit) {
    Ferrow& f = StartWith(7, 4);
    f.SetAction(565);
    auto* first = static_cast<FerrowObject*>(f.SpawnObject(826, f.x, f.y, 1, 1, 0.0f, 0.0f, 1.0f, 3.0f));
    const std::vector<FerrowObject*> beams = InSequence(826, 1);
    ASSERT_EQ(beams.size(), 6u);
    for (const FerrowObject* beam : beams)
        if (beam != first)
            EXPECT_EQ(beam->hitGroupLeader, static_cast<AttackObject*>(first));
}

// At level 4 the aura projectile-guards through its whole wind-up; from level 2, 550 skips frame 3.
TEST_F(FerrowSkills, TheAuraGuardsProjectilesThroughItsWindUpAtLevelFour) {
    for (const int8_t level : {1, 4}) {
        SCOPED_TRACE(int{level});
        Ferrow& f = StartWith(10, level);
        f.SetAction(550);
        bool guardedThroughout = true;
        for (int i = 0; i < 60 && f.sequenceIndex == 0 && f.action == 550; ++i) {
            harness.Step();
            guardedThroughout = guardedThroughout && (f.sequenceIndex != 0 || f.grazeTimer > 0);
        }
        EXPECT_EQ(guardedThroughout, level == 4);
        EXPECT_EQ(InSequence(822, 0).size(), 1u);
    }
}

}  // namespace
}  // namespace ferrow_test
