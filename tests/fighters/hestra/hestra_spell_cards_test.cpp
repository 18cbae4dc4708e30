// Hestra's spell cards through their real frames: each declares once and spends its card, what each
// spawns, the dash's contact, the barrage round the opponent, the lasting effects, and the counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hestra_skill_fixture.h"
#include "support/spell_card_run.h"

namespace hestra_test {
namespace {

struct HestraSpellCards : HestraSkillFixture {
    // The card at the head of the hand (another behind it), pressed from standing.
    void PlayFromHand(int16_t card) {
        Prepare();
        test_support::PressCardButton(*hestra, {card, 100});
    }

    // Steps while the action runs; the frames in which the head card left the hand.
    std::vector<int> RunCard(int16_t action, int limit = 400) {
        std::vector<int> spent;
        size_t before = hestra->hand.size();
        for (int frame = 0; frame < limit && hestra->action == action; ++frame) {
            Step();
            if (hestra->hand.size() < before)
                spent.push_back(frame);
            before = hestra->hand.size();
        }
        return spent;
    }
};

TEST_F(HestraSpellCards, EachCardFromTheHandDeclaresOnceSpendsItsCardAndEndsStanding) {
    struct Case {
        int16_t card;
        int16_t action;
        int16_t object;  // one it spawns without contact (0 none)
        size_t count;    // at least
    };
    const Case cases[] = {
        {200, 600, 0, 0},   {201, 601, 851, 1}, {202, 602, 852, 3}, {203, 603, 0, 0}, {204, 604, 854, 1},
        {205, 605, 855, 9}, {206, 606, 856, 0}, {207, 607, 857, 1}, {208, 608, 0, 0}, {212, 612, 862, 6},
    };
    opponentX = 1300.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        PlayFromHand(c.card);
        ASSERT_EQ(hestra->action, c.action);
        const std::vector<int> spent = RunCard(c.action);
        EXPECT_EQ(spent.size(), c.action == 608 ? 0u : 1u) << "the card is spent once (608's as it started)";
        EXPECT_EQ(hestra->hand.front().id, 100);
        EXPECT_EQ(effects.Count(115), 1) << "one declaration flash";
        EXPECT_EQ(hestra->action, kActionStand);
        if (c.object != 0) {
            EXPECT_GE(Of(c.object).size(), c.count);
        }
    }
    // 608 spends its card as it starts, before its declaration frame.
    PlayFromHand(208);
    EXPECT_EQ(hestra->hand.front().id, 100);
}

// 606 draws a slash line on every other frame of its dash and leaves a timer with each, where she
// stands as she draws it: each timer's hit falls 45 frames later, so the hits fall along the dash.
TEST_F(HestraSpellCards, TheSlashingDashLeavesATimerWithEverySlashLine) {
    opponentX = 1300.0f;
    PlayFromHand(206);
    ASSERT_EQ(hestra->action, 606);
    RunCard(606);
    std::vector<SkillSpawn> lines;
    std::vector<SkillSpawn> timers;
    for (const SkillSpawn& s : Of(856)) {
        if (s.sequence == 2)
            lines.push_back(s);
        if (s.sequence == 5)
            timers.push_back(s);
    }
    ASSERT_GE(lines.size(), 2u);
    ASSERT_EQ(timers.size(), lines.size()) << "one timer with each slash line";
    for (size_t i = 0; i < timers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(timers[i].ownerFrame, lines[i].ownerFrame) << "made in the same frame as its line";
        EXPECT_FLOAT_EQ(timers[i].p[1], 45.0f);
    }
}

TEST_F(HestraSpellCards, TheDashFiresItsHitEffectOnAHitAndCutsShortOnAnyOtherContact) {
    opponentX = 1300.0f;
    for (int32_t contact : {1, 2}) {
        SCOPED_TRACE(contact);
        Start(600);
        while (!(hestra->frameIndex == 8))
            Step();
        hestra->hitResult = contact;
        Step();
        if (contact == 1) {
            EXPECT_EQ(Of(850).size(), 1u);
            Step();
            Step();
            EXPECT_EQ(Of(850).size(), 1u) << "once";
        } else {
            EXPECT_TRUE(Of(850).empty());
            EXPECT_EQ(hestra->frameIndex, 9);
            EXPECT_FLOAT_EQ(hestra->vx, 25.0f);
        }
    }
}

TEST_F(HestraSpellCards, AConnectingBarrageDashRunsSixteenVolleysRoundTheOpponent) {
    opponentX = 1000.0f;
    Start(603);
    while (hestra->frameIndex < 8)
        Step();
    hestra->hitResult = 1;
    Step();
    EXPECT_EQ(hestra->sequenceIndex, 1);
    EXPECT_FLOAT_EQ(hestra->x, dummy->x) << "she is put at the opponent";
    int frames = 0;
    while (hestra->action == 603 && hestra->sequenceIndex <= 2 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(hestra->sequenceIndex, 3);
    const std::vector<SkillSpawn> centres = [&] {
        std::vector<SkillSpawn> out;
        for (const SkillSpawn& s : Of(853))
            if (s.p[2] == 2.0f)
                out.push_back(s);
        return out;
    }();
    EXPECT_EQ(centres.size(), 16u);
    std::vector<float> angles;
    for (const SkillSpawn& s : Of(853))
        if (s.p[2] == 3.0f)
            angles.push_back(s.p[0]);
    ASSERT_EQ(angles.size(), 16u);
    const std::vector<float> first(angles.begin(), angles.begin() + 8);
    EXPECT_EQ(first, (std::vector<float>{0.0f, 180.0f, 90.0f, 270.0f, 45.0f, 225.0f, 135.0f, 315.0f}));
    EXPECT_TRUE(std::equal(first.begin(), first.end(), angles.begin() + 8)) << "the angles repeat";
    for (int i = 0; i < 300 && hestra->action == 603; ++i)
        Step();
    EXPECT_EQ(hestra->action, kActionStand);
    EXPECT_FLOAT_EQ(hestra->y, 0.0f);
}

// The barrage dash looks at its contact after the frame's animation step: a guard seen on the
// tick whose step enters frame 9 no longer cuts the dash short, so frame 9's own pulse runs (25,
// then slowing by 1); a guard seen earlier jumps to frame 9 at 25 and does nothing more.
TEST_F(HestraSpellCards, TheBarrageDashJudgesItsContactOnTheFrameTheStepShows) {
    opponentX = 1300.0f;
    Start(603);
    int ticksBeforeNine = 0;
    while (hestra->frameIndex < 9 && ticksBeforeNine < 200) {
        Step();
        ++ticksBeforeNine;
    }
    ASSERT_TRUE(hestra->FrameBegins(0, 9));
    for (bool onTheStepIntoNine : {true, false}) {
        SCOPED_TRACE(onTheStepIntoNine);
        Start(603);
        const int ticks = onTheStepIntoNine ? ticksBeforeNine - 1 : 3;
        for (int i = 0; i < ticks; ++i)
            Step();
        hestra->hitResult = 2;
        Step();
        EXPECT_EQ(hestra->frameIndex, 9);
        EXPECT_EQ(hestra->sequenceIndex, 0);
        EXPECT_FLOAT_EQ(hestra->vx, onTheStepIntoNine ? 24.0f : 25.0f);
    }
}

// After the barrage she rises at 60 from the first tick of 3:1; gravity 1 a frame pulls from the
// frame the animation shows 3:3 (the step comes first in her frame), and she lands into sequence 5
// on the frame her fall reaches the floor.
TEST_F(HestraSpellCards, TheBarragesRiseHoldsItsSpeedUntilFrameThreeThenFallsOneAFrame) {
    opponentX = 1000.0f;
    Start(603);
    while (hestra->frameIndex < 8)
        Step();
    hestra->hitResult = 1;
    Step();
    for (int i = 0; i < 300 && hestra->action == 603 && !hestra->FrameBegins(3, 1); ++i)
        Step();
    ASSERT_TRUE(hestra->FrameBegins(3, 1));
    std::vector<float> speeds{hestra->vy};
    for (int i = 0; i < 9; ++i) {
        Step();
        speeds.push_back(hestra->vy);
    }
    EXPECT_EQ(speeds, (std::vector<float>{60, 60, 60, 60, 60, 60, 59, 58, 57, 56}));
    int frames = 0;
    while (hestra->action == 603 && hestra->sequenceIndex != 5 && frames < 300) {
        Step();
        ++frames;
    }
    ASSERT_EQ(hestra->sequenceIndex, 5) << "landed";
    EXPECT_TRUE(hestra->SequenceBegins(5));
    EXPECT_FLOAT_EQ(hestra->y, 0.0f);
    EXPECT_FLOAT_EQ(hestra->vy, 0.0f);
}

TEST_F(HestraSpellCards, TheLastingEffectsStartTheTimerTheCompanionMirrorsBy) {
    opponentX = 1300.0f;
    struct Case {
        int16_t action;
        int16_t timer;
        int16_t mode;
        int maxHold;  // frames of sequence 1 at most
    };
    for (const Case c : {Case{602, 240, 1, 41}, Case{605, 600, 0, 51}}) {
        SCOPED_TRACE(c.action);
        Start(c.action);
        hestra->spellTimerMode = 0;
        int hold = 0;
        while (hestra->action == c.action && hestra->sequenceIndex <= 2) {
            Step();
            hold += hestra->sequenceIndex == 1 ? 1 : 0;
        }
        EXPECT_LE(hold, c.maxHold);
        EXPECT_EQ(hestra->sequenceIndex, 3);
        EXPECT_EQ(hestra->spellTimer, c.timer);
        EXPECT_EQ(hestra->spellTimerMode, c.mode);
        EXPECT_EQ(Of(821).size(), c.action == 602 ? 6u : 0u) << "602's six beams fly off from her";
        RunWhile(c.action);
        Step();
        EXPECT_EQ(Companion(*hestra)->sequenceIndex, 7) << "the mirror";
        hestra->spellTimer = 0;
    }
}

TEST_F(HestraSpellCards, TheCounterEndsUnansweredOrMissedAndItsBladesCloseIn) {
    opponentX = 1300.0f;
    // Not countered: the stance runs out.
    Start(608);
    RunWhile(608);
    EXPECT_EQ(hestra->action, kActionStand);
    // Countered, but the answer misses: it ends at frame 12 of the answer.
    Start(608);
    for (int i = 0; i < 3; ++i)
        Step();
    hestra->hitResult = 3;
    Step();
    ASSERT_EQ(hestra->sequenceIndex, 1);
    int16_t lastFrame = 0;
    while (hestra->action == 608) {
        lastFrame = hestra->frameIndex;
        Step();
    }
    EXPECT_EQ(lastFrame, 11);
    EXPECT_TRUE(Of(858).empty());
}

}  // namespace
}  // namespace hestra_test
