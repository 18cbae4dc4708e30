// Zaphine's spell cards through their real frames, each played from the hand: one card paid, one
// declaration at its frame, what each spawns; the rain of pillars, the aimed lances, the blood
// contract's drain state and its aura, and the burst's sparks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "support/spell_card_run.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

struct ZaphineSpellCards : ZaphineFixture {
    // The card at the head of the hand (another behind it), pressed standing or in the air.
    void PlayFromHand(int16_t card, bool air = false) {
        Zaphine& z = Start();
        dummy->x = 1000.0f;
        if (air) {
            z.y = 200.0f;
            z.SetAction(kActionFall);
        }
        harness.Step();
        test_support::PressCardButton(z, {card, 100});
    }

    std::vector<ZaphineObject*> StepAndCollect(int16_t action) {
        return test_support::StepAndCollect<ZaphineObject>(harness, *zaphine, action);
    }

    using Run = test_support::SpellCardRun;
    Run RunCard(int16_t action, int16_t family) {
        return test_support::RunSpellCard(harness, *zaphine, effects, action, family);
    }
};

TEST_F(ZaphineSpellCards, EachCardFromTheHandPaysOnceDeclaresOnceAtItsFrameAndSpawnsItsObjects) {
    struct Case {
        int16_t card;
        bool air;
        int16_t action;
        int declaredAt;  // the frame of the run (after the press)
        int16_t family;
        int atLeast;  // objects of the family made
    };
    const Case cases[] = {
        {200, false, 600, 0, 850, 1},  {201, false, 601, 0, 851, 5},   {202, false, 602, 8, 852, 20},
        {203, false, 603, 8, 853, 20}, {204, false, 604, 0, 854, 10},  {205, false, 605, 2, 855, 40},
        {206, false, 606, -1, 856, 5}, {206, true, 606, -1, 856, 5},   {207, false, 607, 8, 857, 5},
        {208, false, 608, 8, 858, 1},  {209, false, 609, 17, 859, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.air ? " in the air" : ""));
        PlayFromHand(c.card, c.air);
        ASSERT_EQ(zaphine->action, c.action);
        const Run run = RunCard(c.action, c.family);
        ASSERT_EQ(run.paid.size(), 1u) << "one card paid";
        EXPECT_EQ(run.declared, run.paid) << "as it declares";
        if (c.declaredAt >= 0) {
            EXPECT_EQ(run.paid.front(), c.declaredAt);
        }
        ASSERT_EQ(zaphine->hand.size(), 1u);
        EXPECT_EQ(zaphine->hand.front().id, 100);
        EXPECT_GE(run.made, c.atLeast);
        EXPECT_NE(zaphine->action, c.action) << "it ends";
        EXPECT_LT(run.frames, 900);
    }
}

TEST_F(ZaphineSpellCards, TheDeclarationAsksAFortyFrameFreezeAndTheCardsObjectsRunThroughIt) {
    PlayFromHand(200);
    harness.Step();
    EXPECT_GT(dummy->opponentFreeze + zaphine->opponentFreeze + zaphine->opponentFreezeRequest, 0);
    // The rising pillar keeps up with her while the opponent is frozen.
    for (int frame = 0; frame < 60 && Objects(850).empty(); ++frame)
        harness.Step();
    ASSERT_EQ(Objects(850).size(), 1u);
    EXPECT_NE(Objects(850).front()->freezeExempt, 0);
}

TEST_F(ZaphineSpellCards, TheRainDropsEighteenPillarsWithinFourHundredEitherSide) {
    PlayFromHand(203);
    std::vector<float> offsets;
    for (int frame = 0; frame < 600 && zaphine->action == 603; ++frame)
        for (ZaphineObject* o : StepAndCollect(853))
            if (o->sequenceIndex == 6) {
                offsets.push_back(o->x - zaphine->x);
                EXPECT_FLOAT_EQ(o->vy, 30.25f) << "30, and a quarter more in its first frame";
                EXPECT_FLOAT_EQ(o->scaleY, 1.0f);
                EXPECT_NE(o->maskSprite, nullptr);
            }
    EXPECT_EQ(offsets.size(), 18u);
    for (float dx : offsets) {
        EXPECT_LE(dx, 400.0f);
        EXPECT_GT(dx, -400.0f);
    }
}

// A falling pillar of the rain draws its height before its place along the stage.
TEST_F(ZaphineSpellCards, ARainPillarDrawsItsHeightFirst) {
    PlayFromHand(203);
    for (int frame = 0; frame < 600 && zaphine->action == 603; ++frame) {
        SeedRandom(77);
        RandomInt(100);
        const auto along = static_cast<float>(RandomInt(800));
        SeedRandom(77);
        const float x = zaphine->x;
        for (ZaphineObject* o : StepAndCollect(853))
            if (o->sequenceIndex == 6) {
                EXPECT_FLOAT_EQ(o->x, x + 400.0f - along);
                return;
            }
    }
    FAIL() << "no pillar fell";
}

TEST_F(ZaphineSpellCards, TheLancesGoOutNinetyDegreesApartFromTheAimAtTheOpponentAheadFifteenFramesApart) {
    PlayFromHand(207);
    dummy->x = 700.0f;
    std::vector<float> angles;
    std::vector<int> at;
    int bases = 0;
    int thrown = -1;  // the frame of the step into sequence 1
    for (int frame = 0; frame < 400 && zaphine->action == 607; ++frame) {
        for (ZaphineObject* o : StepAndCollect(857)) {
            if (o->sequenceIndex == 0)
                ++bases;
            if (o->sequenceIndex == 1 && o->P(3) == 0.0f) {
                angles.push_back(o->P(0));
                at.push_back(frame);
            }
        }
        if (thrown < 0 && zaphine->sequenceIndex == 1)
            thrown = frame;
    }
    EXPECT_EQ(bases, 1);
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_EQ(at[0], thrown + 1) << "the frames of sequence 1 are counted before the step into it";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(angles[i], 90.0f * static_cast<float>(i), 0.01f);
        EXPECT_EQ(at[i] - at[0], 15 * static_cast<int>(i));
    }
}

TEST_F(ZaphineSpellCards, AChainOfLancesNeverGrowsBeyondIndexFortySix) {
    PlayFromHand(207);
    float highest = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        harness.Step();
        for (ZaphineObject* o : Objects(857))
            highest = std::max(highest, o->P(3));
    }
    EXPECT_EQ(highest, 46.0f);
    EXPECT_TRUE(Objects(857).empty()) << "each link lives 30 frames";
}

// The contract holds the drain state full until the move ends, so 600 frames run from there; a
// second contract's declaration ends the first state before its own frame 4 restarts it. The aura
// fades in while the state lasts and out after it.
TEST_F(ZaphineSpellCards, TheContractDrainsSixHundredFramesFromItsEndAndASecondOneRestartsIt) {
    PlayFromHand(208);
    while (zaphine->action == 608)
        harness.Step();
    EXPECT_GE(zaphine->drainTimer, Zaphine::kDrainFrames - 1);
    ASSERT_EQ(Objects(858).size(), 1u);
    ZaphineObject* aura = Objects(858).front();
    harness.Step(30);
    EXPECT_EQ(shared_objects::Alpha(*aura), 255);
    harness.Step(100);
    EXPECT_GT(zaphine->drainTimer, 400);

    test_support::PressCardButton(*zaphine, {208});
    ASSERT_EQ(zaphine->action, 608);
    harness.Step();
    EXPECT_EQ(zaphine->drainTimer, 0) << "the declaration of another card ends the state";
    while (zaphine->action == 608)
        harness.Step();
    EXPECT_GE(zaphine->drainTimer, Zaphine::kDrainFrames - 1);

    harness.Step(Zaphine::kDrainFrames + 1);
    EXPECT_EQ(zaphine->drainTimer, 0);
    harness.Step(60);
    EXPECT_TRUE(Objects(858).empty()) << "faded out";
}

// The aura starts fading on the frame it finds the drain state over.
TEST_F(ZaphineSpellCards, TheContractsAuraFadesFromTheFrameItFindsTheStateOver) {
    Zaphine& z = Start();
    auto* aura = static_cast<ZaphineObject*>(z.SpawnObject(858, z.x, z.y, z.direction, 1, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(aura, nullptr);
    shared_objects::SetAlpha(*aura, 255);
    z.drainTimer = 0;
    aura->Update();
    EXPECT_EQ(shared_objects::Alpha(*aura), 250);
}

TEST_F(ZaphineSpellCards, TheBurstLaunchesTwentySparksInFrontOfHerAndTwentyShotsAround) {
    PlayFromHand(209);
    int sparks = 0, shots = 0;
    for (int frame = 0; frame < 400 && zaphine->action == 609; ++frame) {
        for (ZaphineObject* o : StepAndCollect(859)) {
            if (o->sequenceIndex == 3) {
                ++sparks;
                EXPECT_LE(o->P(0), 0.0f);
                EXPECT_GE(o->P(0), -179.0f);
            }
            if (o->sequenceIndex == 2)
                ++shots;
        }
    }
    EXPECT_EQ(sparks, 20);
    EXPECT_EQ(shots, 20);
}

// The rising pillar under her hits again six frames after a contact while card 600 runs, and
// closes (stops hitting) as soon as the card passes its hover; the spins re-arm every third frame.
TEST_F(ZaphineSpellCards, ThePillarRearmsEverySixthFrameAndClosesAfterTheHoverTheSpinEveryThird) {
    PlayFromHand(200);
    for (int frame = 0; frame < 200 && Objects(850).empty(); ++frame)
        harness.Step();
    ASSERT_EQ(Objects(850).size(), 1u);
    ZaphineObject* pillar = Objects(850).front();
    pillar->hitResult = 1;
    pillar->hitCounter = 0;
    int rearmedAfter = 0;
    for (; rearmedAfter < 20 && pillar->hitResult != 0; ++rearmedAfter)
        harness.Step();
    EXPECT_EQ(rearmedAfter, 6);
    EXPECT_EQ(pillar->hitCounter, 1);
    while (zaphine->action == 600 && zaphine->sequenceIndex < 4)
        harness.Step();
    harness.Step();
    EXPECT_EQ(pillar->sequenceIndex, 2);
    EXPECT_EQ(pillar->hitCounter, 0);

    PlayFromHand(202);
    while (zaphine->sequenceIndex < 1)
        harness.Step();
    zaphine->hitResult = 1;
    int frames = 0;
    for (; frames < 20 && zaphine->hitResult != 0; ++frames)
        harness.Step();
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace zaphine_test
