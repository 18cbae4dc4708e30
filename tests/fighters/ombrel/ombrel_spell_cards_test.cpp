// Ombrel's spell cards through their real frames, each played from the hand: one card paid at one
// declaration, the objects each spawns and where; the two volleys of 603, the beam pairs of 607 and
// 657, the five loops of 609, the blades of 619 growing with each use, and 651 keeping its speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/util/random.h"
#include "ombrel_fixture.h"
#include "support/spell_card_run.h"

namespace ombrel_test {
namespace {

struct OmbrelSpellCards : OmbrelFixture {
    // The card at the head of the hand (another behind it), pressed standing or in the air.
    void PlayFromHand(int16_t card, bool air = false) {
        Ombrel& o = Start();
        dummy->x = 700.0f;
        if (air) {
            o.y = 200.0f;
            o.SetAction(kActionFall);
        }
        harness.Step();
        Press(card);
    }

    void Press(int16_t card) { test_support::PressCardButton(*ombrel, {card, 100}); }

    std::vector<OmbrelObject*> StepAndCollect(int16_t action) {
        return test_support::StepAndCollect<OmbrelObject>(harness, *ombrel, action);
    }

    using Run = test_support::SpellCardRun;
    Run RunCard(int16_t action, int16_t family) {
        return test_support::RunSpellCard(harness, *ombrel, effects, action, family);
    }

    // Steps until the card reaches the start of `sequence` (at most 600 frames).
    void StepTo(int16_t sequence) {
        for (int frame = 0; frame < 600 && ombrel->sequenceIndex != sequence; ++frame)
            harness.Step();
        ASSERT_EQ(ombrel->sequenceIndex, sequence);
    }
};

TEST_F(OmbrelSpellCards, EachCardFromTheHandPaysOnceAtItsDeclarationAndSpawnsItsObjects) {
    struct Case {
        int16_t card;
        bool air;
        int16_t action;
        int16_t family;
        int atLeast;  // objects of the family made (with their glows, sparks and trails)
    };
    const Case cases[] = {
        {200, false, 600, 850, 96}, {201, false, 601, 851, 5}, {202, false, 602, 852, 1},  {203, false, 603, 853, 192},
        {204, false, 604, 854, 1},  {205, false, 605, 855, 1}, {206, false, 606, 856, 24}, {207, false, 607, 857, 9},
        {208, false, 608, 858, 9},  {209, false, 609, 859, 4}, {219, false, 619, 869, 12}, {201, true, 651, 851, 5},
        {206, true, 656, 856, 24},  {207, true, 657, 857, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.air ? " in the air" : ""));
        PlayFromHand(c.card, c.air);
        ASSERT_EQ(ombrel->action, c.action);
        EXPECT_EQ(ombrel->hand.size(), 2u) << "the card stays until she declares";
        const Run run = RunCard(c.action, c.family);
        ASSERT_EQ(run.paid.size(), 1u) << "one card paid";
        EXPECT_EQ(run.declared, run.paid) << "as she declares";
        ASSERT_EQ(ombrel->hand.size(), 1u);
        EXPECT_EQ(ombrel->hand.front().id, 100);
        EXPECT_GE(run.made, c.atLeast);
        EXPECT_NE(ombrel->action, c.action) << "it ends";
        EXPECT_LT(run.frames, 900);
    }
}

TEST_F(OmbrelSpellCards, TheDeclarationFreezesTheOpponentAndShowsHerSpellPicture) {
    PlayFromHand(200);
    while (ombrel->hand.size() == 2)
        harness.Step();
    EXPECT_EQ(ombrel->opponentFreeze, 40);
    EXPECT_EQ(ombrel->spellBackgroundIndex, 2);
    EXPECT_GT(ombrel->spellBackgroundTimer, 0);
}

// 600: twelve steps of four curling shots round her, each with its mirror facing the other way;
// the slow pair in sequence 0, the fast one 15 degrees on in sequence 2 (the shots turn 30 degrees
// as they start, and stand still while the declaration's freeze lasts).
TEST_F(OmbrelSpellCards, TheRingOf600IsFortyEightShotsInMirroredPairs) {
    PlayFromHand(200);
    std::vector<OmbrelObject*> shots;
    for (int frame = 0; frame < 60 && shots.empty(); ++frame)
        for (OmbrelObject* o : StepAndCollect(850))
            if (o->sequenceIndex <= 3)
                shots.push_back(o);
    ASSERT_EQ(shots.size(), 48u);
    for (size_t k = 0; k < 12; ++k) {
        const auto a = 30.0f * static_cast<float>(k);
        OmbrelObject* four[] = {shots[4 * k], shots[4 * k + 1], shots[4 * k + 2], shots[4 * k + 3]};
        const int8_t facing[] = {1, -1, 1, -1};
        const int16_t sequence[] = {0, 0, 2, 2};
        const float angle[] = {a, a, a + 15.0f, a + 15.0f};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(four[i]->direction, facing[i]) << k << " " << i;
            EXPECT_EQ(four[i]->sequenceIndex, sequence[i]) << k << " " << i;
            EXPECT_FLOAT_EQ(four[i]->P(0), angle[i] + 30.0f) << k << " " << i;
        }
    }
}

TEST_F(OmbrelSpellCards, TheSpiralVolleysAreTwoThirtyFramesApartTheSecondFaster) {
    PlayFromHand(203);
    std::vector<int> at;
    std::vector<float> firstSpeeds;
    for (int frame = 0; ombrel->action == 603 && frame < 600; ++frame) {
        std::vector<OmbrelObject*> shots;
        for (OmbrelObject* o : StepAndCollect(853))
            if (o->sequenceIndex <= 3)
                shots.push_back(o);
        if (!shots.empty()) {
            EXPECT_EQ(shots.size(), 48u);
            at.push_back(frame);
            firstSpeeds.push_back(shots.front()->P(1));
        }
    }
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[1] - at[0], 30);
    // Both volleys fall within the declaration's freeze: their speeds are as fired.
    EXPECT_FLOAT_EQ(firstSpeeds[0], 4.0f);
    EXPECT_FLOAT_EQ(firstSpeeds[1], 9.0f);
}

// The beams come in pairs 15 frames apart: at stage heights on the ground whatever her height, at
// heights above her in the air; one ahead of her, one behind.
TEST_F(OmbrelSpellCards, TheBeamPairsSitAtStageHeightsOnTheGroundAndAboveHerInTheAir) {
    for (const bool air : {false, true}) {
        SCOPED_TRACE(air ? "657" : "607");
        PlayFromHand(207, air);
        if (!air) {
            // Raised above the floor without falling: the heights stay the stage's.
            ombrel->floorExempt = 1;
            ombrel->y = 30.0f;
        }
        std::vector<float> heights;
        std::vector<int> at;
        for (int frame = 0; frame < 300 && ombrel->action == (air ? 657 : 607); ++frame) {
            const float y = ombrel->y;
            // Each beam leaves its flash where it was fired.
            for (OmbrelObject* o : StepAndCollect(857)) {
                if (o->sequenceIndex != 13)
                    continue;
                heights.push_back(o->y - (air ? y : 0.0f));
                at.push_back(frame);
            }
        }
        ASSERT_EQ(heights.size(), 8u);
        const float expected[] = {100.0f, 160.0f, 220.0f, 280.0f};
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(heights[i], expected[i / 2], 0.01f) << i;
            EXPECT_EQ(at[i] - at[0], 15 * static_cast<int>(i / 2)) << i;
        }
    }
}

// 609: sequence 1 plays five times before the dash; a contact re-arms her hit every second frame
// while hits are left.
TEST_F(OmbrelSpellCards, TheAuraLoopsFiveTimesAndTheDashRearmsEverySecondFrame) {
    PlayFromHand(209);
    StepTo(1);
    int loops = 0;
    while (ombrel->sequenceIndex == 1) {
        if (ombrel->frameIndex == 0 && ombrel->frameTimer == 0)
            ++loops;
        harness.Step();
    }
    EXPECT_EQ(loops, 5);
    ASSERT_EQ(ombrel->sequenceIndex, 2);
    ombrel->hitResult = 1;
    ombrel->hitCounter = 3;
    int frames = 0;
    for (; frames < 10 && ombrel->hitResult != 0; ++frames)
        harness.Step();
    EXPECT_EQ(frames, 2);
    ombrel->hitResult = 1;
    ombrel->hitCounter = 0;
    harness.Step(4);
    EXPECT_EQ(ombrel->hitResult, 1) << "no hits left: no re-arm";
}

// 619 grows with each declaration: the rings' radii and blades, the arms of the waves and their
// shots, the frames until the blades arm and the length of sequence 3; the level stops at 4.
TEST_F(OmbrelSpellCards, TheBladesGrowWithEachDeclaration) {
    struct Level {
        int16_t perRing;
        float inner;
        float outer;
        int armedAfter;    // frames after the spin first reached its slowest (L 4: that frame)
        int wave;          // objects of the first wave
        int lastSequence;  // frames in sequence 3 before the one that leaves it
    };
    const Level levels[] = {
        {6, 100.0f, 150.0f, 15, 8 * 2, 40},
        {8, 150.0f, 200.0f, 10, 10 * 3, 30},
        {10, 175.0f, 225.0f, 5, 12 * 4, 20},
        {12, 200.0f, 250.0f, 0, 14 * 5, 10},
    };
    Start();
    dummy->x = 1100.0f;
    for (int use = 0; use < 5; ++use) {
        const Level& l = levels[std::min(use, 3)];
        SCOPED_TRACE(use);
        Press(219);
        ASSERT_EQ(ombrel->action, 619);
        StepTo(1);
        EXPECT_EQ(ombrel->spellUseLevel, std::min(use + 1, 4));
        EXPECT_EQ(ombrel->filterMode, 1) << "grey";
        std::vector<OmbrelObject*> inner = Objects(869, 2);
        std::vector<OmbrelObject*> outer = Objects(869, 4);
        ASSERT_EQ(inner.size(), static_cast<size_t>(l.perRing));
        ASSERT_EQ(outer.size(), static_cast<size_t>(l.perRing));
        EXPECT_FLOAT_EQ(inner.front()->P(1), l.inner);
        EXPECT_FLOAT_EQ(outer.front()->P(1), l.outer);
        EXPECT_EQ(outer.front()->direction, -ombrel->direction);
        int slowest = -1;
        int frame = 0;
        for (; frame < 200 && ombrel->actionCounters[3] == 0; ++frame) {
            harness.Step();
            if (slowest < 0 && ombrel->actionValues[3] == 0.5f)
                slowest = frame;
        }
        EXPECT_EQ(frame - 1 - slowest, l.armedAfter);
        StepTo(2);
        int wave = 0;
        for (int f = 0; f < 120 && wave == 0; ++f)
            for (OmbrelObject* o : StepAndCollect(869))
                wave += o->sequenceIndex == 5 || o->sequenceIndex == 6 || o->sequenceIndex == 9 ? 1 : 0;
        EXPECT_EQ(wave, l.wave);
        StepTo(3);
        EXPECT_EQ(ombrel->filterMode, 0);
        int third = 0;
        for (; third < 100 && ombrel->sequenceIndex == 3; ++third)
            harness.Step();
        EXPECT_EQ(third - 1, l.lastSequence);
        StepWhile(619);
        harness.Step(120);
    }
}

// The petals of 619 draw their angle, speed, facing and place in that order, and their start
// draws three more.
TEST_F(OmbrelSpellCards, APetalOf619DrawsInItsOrder) {
    PlayFromHand(219);
    StepTo(2);
    Ombrel& o = *ombrel;
    while (o.sequenceElapsed % 15 != 2 * o.spellUseLevel || o.sequenceElapsed < 1)
        harness.Step();
    SeedRandom(77);
    const auto angle = -60.0f - static_cast<float>(RandomInt(60));
    const auto speed = static_cast<float>(RandomInt(7)) + 15.0f;
    const int8_t facing = RandomInt(100) > 50 ? -1 : 1;
    const float atX = o.x - 300.0f + static_cast<float>(RandomInt(600));
    const uint32_t expectedIndex = GetRandomState().index + 3;
    SeedRandom(77);
    const size_t before = Objects(859, 1).size();
    o.Update();
    std::vector<OmbrelObject*> petals = Objects(859, 1);
    ASSERT_EQ(petals.size(), before + 1);
    OmbrelObject* petal = petals.back();
    EXPECT_EQ(petal->direction, facing);
    EXPECT_FLOAT_EQ(petal->x, atX);
    EXPECT_FLOAT_EQ(petal->P(0), angle);
    EXPECT_FLOAT_EQ(petal->P(1), speed);
    EXPECT_EQ(GetRandomState().index, expectedIndex);
}

TEST_F(OmbrelSpellCards, TheAirOrbKeepsHerSpeedAcrossTheDeclaration) {
    PlayFromHand(201, true);
    ASSERT_EQ(ombrel->action, 651);
    ombrel->vx = 3.0f;
    ombrel->vy = -1.5f;
    while (!(ombrel->frameIndex == 2 && ombrel->frameTimer == 0))
        harness.Step();
    EXPECT_FLOAT_EQ(ombrel->vx, 0.0f) << "she hangs while she declares";
    while (!(ombrel->frameIndex == 3 && ombrel->frameTimer == 0))
        harness.Step();
    EXPECT_FLOAT_EQ(ombrel->vx, 3.0f);
    EXPECT_FLOAT_EQ(ombrel->vy, -1.5f);
}

// A 619 broken off leaves her in her own colours.
TEST_F(OmbrelSpellCards, AnInterruptedBladeCardEndsTheGrey) {
    PlayFromHand(219);
    StepTo(1);
    ASSERT_EQ(ombrel->filterMode, 1);
    ombrel->SetAction(kActionFirstHurt);
    EXPECT_EQ(ombrel->filterMode, 0);
}

// System card 0 plays 695, which bursts at its frame 6 (three sparks, a ring and a glow) and ends
// standing. Card 13 from a guard plays 696: its strike (848) at frame 4 with a dash at speed 10,
// slowing by 0.5 a frame and by 1.2 more from frame 6 until it stops, the dash momentum dropped at
// frame 4, and standing at its end.
TEST_F(OmbrelSpellCards, TheSystemCardsPlayTheirOwnActions) {
    PlayFromHand(0);
    ASSERT_EQ(ombrel->action, 695);
    const test_support::BurstRun burst = test_support::RunBurst(*ombrel, effects, [this] { harness.Step(); });
    for (const test_support::BurstFrame& frame : burst.bursts) {
        EXPECT_EQ(frame.sparks, 3u);
        EXPECT_EQ(frame.rings, 1u);
        EXPECT_EQ(frame.glows, 1u);
    }
    EXPECT_EQ(burst.FrameIndices(), std::vector<int16_t>{6});
    EXPECT_EQ(ombrel->action, kActionStand);

    Ombrel& o = Start();
    dummy->x = 900.0f;
    o.SetAction(150);
    o.hand = {HandCard{13, 1, {}}};
    o.cardsInHand = 1;
    ASSERT_TRUE(o.TryUseSystemCard(0));
    ASSERT_EQ(o.action, 696);
    o.vx = 8.0f;  // still sliding as it starts, so that only the strike drops the momentum
    std::vector<int16_t> strikeFrames;
    std::vector<float> speeds;  // each frame from the strike on
    std::vector<int16_t> frames;
    for (int frame = 0; frame < 200 && o.action == 696; ++frame) {
        if (o.frameIndex < 4)
            EXPECT_GT(o.vx, 0.0f);
        o.dashMomentum = 1;
        const std::vector<OmbrelObject*> strikes = StepAndCollect(848);
        if (o.action != 696)
            break;
        if (!strikes.empty()) {
            strikeFrames.push_back(o.frameIndex);
            EXPECT_EQ(strikes.size(), 1u);
            EXPECT_EQ(o.dashMomentum, 0);
        }
        if (!strikeFrames.empty()) {
            speeds.push_back(o.vx);
            frames.push_back(o.frameIndex);
        }
    }
    EXPECT_EQ(strikeFrames, std::vector<int16_t>{4});
    ASSERT_GE(speeds.size(), 2u);
    EXPECT_FLOAT_EQ(speeds[0], 10.0f);
    for (size_t i = 1; i < speeds.size(); ++i) {
        SCOPED_TRACE(i);
        const float slowing = frames[i] >= 6 ? 1.7f : 0.5f;
        EXPECT_NEAR(speeds[i], std::max(0.0f, speeds[i - 1] - slowing), 1e-4f);
    }
    EXPECT_FLOAT_EQ(speeds.back(), 0.0f) << "the dash stops before the action ends";
    EXPECT_EQ(o.action, kActionStand);
}

}  // namespace
}  // namespace ombrel_test
